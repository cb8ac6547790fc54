/*
 * Builds the window where each pin of port B is made an input or an output. PortPins supplies the
 * groups from the pin table, and the language passes through bindings_ and then through PortPins.
 * Its button opens a pin diagram handed in by setPinDiagram, or asks for another view by signal.
 */
#include "steps/form6.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "steps/choicebinding.h"
#include "steps/portwindow.h"
#include "steps/stepcontrols.h"
#include "steps/windowtexts.h"
#include "widgets/dialogs.h"
#include "widgets/radiogroup.h"

namespace tavrune {

namespace {

// The row order fixes the indices read in the constructor: RB7 is row 0, RB0 is row 7.
constexpr PinPlace kPins[] = {
    {"RadioGroupRB7", Field::TRISB_RB7, 7}, {"RadioGroupRB6", Field::TRISB_RB6, 6},
    {"RadioGroupRB5", Field::TRISB_RB5, 5}, {"RadioGroup1RB4", Field::TRISB_RB4, 4},
    {"RadioGroupRB3", Field::TRISB_RB3, 3}, {"RadioGroupRB2", Field::TRISB_RB2, 2},
    {"RadioGroupRB1", Field::TRISB_RB1, 1}, {"RadioGroupRB0", Field::TRISB_RB0, 0},
};

}  // namespace

TForm6::TForm6(AppContext& context, QWidget* parent) : StepWindow(6, parent), context_(context) {
  setObjectName(QStringLiteral("Form6"));
  GroupBox1TRISB = makeRegisterBox(body(), "GroupBox1TRISB");
  pins_ = new PortPins(context_, "Form6", GroupBox1TRISB, kPins, bindings_);
  const std::vector<RadioGroup*>& groups = pins_->groups();
  RadioGroupRB7 = groups[0];
  RadioGroupRB6 = groups[1];
  RadioGroupRB5 = groups[2];
  RadioGroup1RB4 = groups[3];
  RadioGroupRB3 = groups[4];
  RadioGroupRB2 = groups[5];
  RadioGroupRB1 = groups[6];
  RadioGroupRB0 = groups[7];
  Label1 = named(new QLabel(GroupBox1TRISB), "Label1");
  Label1->setGeometry(8, 188, 505, 40);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Button1brochage = named(new QPushButton(body()), "Button1brochage");
  Button1brochage->setGeometry(408, 408, 104, 25);
  connect(Button1brochage, &QPushButton::clicked, this, &TForm6::Button1brochageClick);

  // Runs after the label and the button exist and after PortPins has received bindings_, so that
  // they all get their first texts.
  applyWindowTexts(*this, "Form6", UiLanguage::French, bindings_, ItemReplacement::Fill);
}

TForm6::~TForm6() = default;

void TForm6::retranslate(UiLanguage language) {
  applyWindowTexts(*this, "Form6", language, bindings_, ItemReplacement::ThroughModel);
  pins_->refresh(language);
}

void TForm6::setPinDiagram(QDialog* window) { pinDiagram_ = window; }

void TForm6::Button1brochageClick() {
  // The chip is read at each click, so a chip changed since the window was built is taken into
  // account. With pictures but no diagram set, the click does nothing.
  if (!context_.project.chip().pictures) {
    emit pinViewRequested();
    return;
  }
  if (pinDiagram_) context_.dialogs->execModal(pinDiagram_);
}

}  // namespace tavrune
