#include "steps/form4.h"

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

constexpr PinPlace kPins[] = {
    {"RadioGroup1RA4", Field::TRISA_RA4, 4}, {"RadioGroup1RA3", Field::TRISA_RA3, 3},
    {"RadioGroup1RA2", Field::TRISA_RA2, 2}, {"RadioGroup1RA1", Field::TRISA_RA1, 1},
    {"RadioGroup1RA0", Field::TRISA_RA0, 0},
};

}  // namespace

TForm4::TForm4(AppContext& context, QWidget* parent) : StepWindow(4, parent), context_(context) {
  setObjectName(QStringLiteral("Form4"));
  GroupBox1TRISA = makeRegisterBox(body(), "GroupBox1TRISA");
  const std::vector<RadioGroup*> groups = makePinGroups(GroupBox1TRISA, context_.project, kPins, bindings_);
  RadioGroup1RA4 = groups[0];
  RadioGroup1RA3 = groups[1];
  RadioGroup1RA2 = groups[2];
  RadioGroup1RA1 = groups[3];
  RadioGroup1RA0 = groups[4];
  Label1 = named(new QLabel(GroupBox1TRISA), "Label1");
  Label1->setGeometry(8, 188, 505, 40);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Button1brochage = named(new QPushButton(body()), "Button1brochage");
  Button1brochage->setGeometry(408, 408, 104, 25);
  connect(Button1brochage, &QPushButton::clicked, this, &TForm4::Button1brochageClick);

  applyWindowTexts(*this, "Form4", UiLanguage::French, bindings_, ItemReplacement::Fill);
}

TForm4::~TForm4() = default;

void TForm4::retranslate(UiLanguage language) {
  applyWindowTexts(*this, "Form4", language, bindings_, ItemReplacement::ThroughModel);
}

void TForm4::setPinDiagram(QDialog* window) { pinDiagram_ = window; }

void TForm4::Button1brochageClick() {
  if (pinDiagram_) context_.dialogs->execModal(pinDiagram_);
}

}  // namespace tavrune
