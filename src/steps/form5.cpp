/*
 * Builds the window that sets the starting level of port A's output pins. It has the same shape as
 * the direction window for this port, but its table names the PORTA fields. It subscribes to
 * nothing itself: the groups are reached through PortPins and the shared bindings_.
 */
#include "steps/form5.h"

#include <QGroupBox>
#include <QLabel>

#include "steps/choicebinding.h"
#include "steps/portwindow.h"
#include "steps/stepcontrols.h"
#include "steps/windowtexts.h"
#include "widgets/radiogroup.h"

namespace tavrune {

namespace {

// RA7 to RA5 only on the chips that have them.
constexpr PinPlace kPins[] = {
    {"RadioGroup1RA7", Field::PORTA_RA7, 7}, {"RadioGroup1RA6", Field::PORTA_RA6, 6},
    {"RadioGroup1RA5", Field::PORTA_RA5, 5}, {"RadioGroup1RA4", Field::PORTA_RA4, 4},
    {"RadioGroup1RA3", Field::PORTA_RA3, 3}, {"RadioGroup1RA2", Field::PORTA_RA2, 2},
    {"RadioGroup1RA1", Field::PORTA_RA1, 1}, {"RadioGroup1RA0", Field::PORTA_RA0, 0},
};

}  // namespace

TForm5::TForm5(AppContext& context, QWidget* parent) : StepWindow(5, parent), context_(context) {
  setObjectName(QStringLiteral("Form5"));
  GroupBoxPORTA = makeRegisterBox(body(), "GroupBoxPORTA");
  pins_ = new PortPins(context_, "Form5", GroupBoxPORTA, kPins, bindings_);
  // Indices follow the rows of kPins: groups[0] is RA7 and groups[7] is RA0. Keep both in step.
  const std::vector<RadioGroup*>& groups = pins_->groups();
  RadioGroup1RA7 = groups[0];
  RadioGroup1RA6 = groups[1];
  RadioGroup1RA5 = groups[2];
  RadioGroup1RA4 = groups[3];
  RadioGroup1RA3 = groups[4];
  RadioGroup1RA2 = groups[5];
  RadioGroup1RA1 = groups[6];
  RadioGroup1RA0 = groups[7];
  LabelRA4drainouvert = named(new QLabel(GroupBoxPORTA), "LabelRA4drainouvert");
  LabelRA4drainouvert->setGeometry(8, 188, 505, 40);
  LabelRA4drainouvert->setWordWrap(true);
  LabelRA4drainouvert->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  applyWindowTexts(*this, "Form5", UiLanguage::French, bindings_, ItemReplacement::Fill);
}

TForm5::~TForm5() = default;

// The constructor fills new groups; here they already have items and may show a choice, so the
// words are replaced through the model before the pins are refreshed.
void TForm5::retranslate(UiLanguage language) {
  applyWindowTexts(*this, "Form5", language, bindings_, ItemReplacement::ThroughModel);
  pins_->refresh(language);
}

}  // namespace tavrune
