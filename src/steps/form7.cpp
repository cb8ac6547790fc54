/*
 * Builds the window that sets the starting level of port B's output pins, from a table of PORTB
 * fields given to PortPins. The window keeps no levels of its own: the choices live in the
 * project, reached through bindings_.
 */
#include "steps/form7.h"

#include <QGroupBox>

#include "steps/choicebinding.h"
#include "steps/portwindow.h"
#include "steps/stepcontrols.h"
#include "steps/windowtexts.h"
#include "widgets/radiogroup.h"

namespace tavrune {

namespace {

// Pin 7 - i sits in row i, and the constructor hands out the groups by that index; a row moved
// here must move there too.
constexpr PinPlace kPins[] = {
    {"RadioGroupRB7", Field::PORTB_RB7, 7}, {"RadioGroupRB6", Field::PORTB_RB6, 6},
    {"RadioGroupRB5", Field::PORTB_RB5, 5}, {"RadioGroupRB4", Field::PORTB_RB4, 4},
    {"RadioGroupRB3", Field::PORTB_RB3, 3}, {"RadioGroupRB2", Field::PORTB_RB2, 2},
    {"RadioGroupRB1", Field::PORTB_RB1, 1}, {"RadioGroupRB0", Field::PORTB_RB0, 0},
};

}  // namespace

TForm7::TForm7(AppContext& context, QWidget* parent) : StepWindow(7, parent), context_(context) {
  setObjectName(QStringLiteral("Form7"));
  GroupBoxPORTB = makeRegisterBox(body(), "GroupBoxPORTB");
  pins_ = new PortPins(context_, "Form7", GroupBoxPORTB, kPins, bindings_);
  const std::vector<RadioGroup*>& groups = pins_->groups();
  RadioGroupRB7 = groups[0];
  RadioGroupRB6 = groups[1];
  RadioGroupRB5 = groups[2];
  RadioGroupRB4 = groups[3];
  RadioGroupRB3 = groups[4];
  RadioGroupRB2 = groups[5];
  RadioGroupRB1 = groups[6];
  RadioGroupRB0 = groups[7];

  applyWindowTexts(*this, "Form7", UiLanguage::French, bindings_, ItemReplacement::Fill);
}

TForm7::~TForm7() = default;

// The same language goes to both calls, so the window's texts and the pin groups cannot end up in
// different ones.
void TForm7::retranslate(UiLanguage language) {
  applyWindowTexts(*this, "Form7", language, bindings_, ItemReplacement::ThroughModel);
  pins_->refresh(language);
}

}  // namespace tavrune
