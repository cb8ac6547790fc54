#include "steps/form8.h"

#include <QGroupBox>
#include <QPushButton>

#include "steps/choicebinding.h"
#include "steps/stepcontrols.h"
#include "steps/windowtexts.h"
#include "widgets/dialogs.h"
#include "widgets/radiogroup.h"

namespace tavrune {

TForm8::TForm8(AppContext& context, QWidget* parent) : StepWindow(8, parent), context_(context) {
  setObjectName(QStringLiteral("Form8"));
  GroupBoxINTCON = named(new QGroupBox(body()), "GroupBoxINTCON");
  GroupBoxINTCON->setGeometry(8, 8, 400, 384);

  struct Enable {
    RadioGroup** member;
    const char* name;
    const char* caption;
    Field field;
  };
  const Enable enables[] = {
      {&RadioGroupGIE, "RadioGroupGIE", "GIE (Global Interrupt Enable bit)", Field::GIE},
      {&RadioGroupEEIE, "RadioGroupEEIE", "EEIE (eeprom write complete interrupt enable bit)", Field::EEIE},
      {&RadioGroupT0IE, "RadioGroupT0IE", "T0IE (TMR0 overflow interrupt enable bit)", Field::T0IE},
      {&RadioGroupINTE, "RadioGroupINTE", "INTE (RB0/INT external interrupt enable bit)", Field::INTE},
      {&RadioGroupRBIE, "RadioGroupRBIE", "RBIE (RB<7:4> port change interrupt enable bit)", Field::RBIE},
  };
  int y = 24;
  for (const Enable& enable : enables) {
    auto* group = named(new RadioGroup(GroupBoxINTCON), enable.name);
    group->setTitle(QString::fromLatin1(enable.caption));
    group->setGeometry(12, y, 376, 68);
    bindings_.push_back(new ChoiceBinding(context_.project, enable.field, group));
    *enable.member = group;
    y += 72;
  }

  ButtonLogicinterrupt = named(new QPushButton(body()), "ButtonLogicinterrupt");
  ButtonLogicinterrupt->setGeometry(328, 408, 184, 25);
  connect(ButtonLogicinterrupt, &QPushButton::clicked, this, &TForm8::ButtonLogicinterruptClick);

  applyWindowTexts(*this, "Form8", UiLanguage::French, bindings_, ItemReplacement::Fill);
  showChip();
  subscription_ = context_.project.subscribe([this](const Change& change) {
    if (change.kind == Change::Kind::Chip) showChip();
  });
}

TForm8::~TForm8() { context_.project.unsubscribe(subscription_); }

void TForm8::showChip() {
  const Chip& chip = context_.project.chip();
  // Bit 6 is EEIE on the 16F84A, PEIE on the family.
  RadioGroupEEIE->setTitle(chip.intconBit6 == "PEIE"
                               ? QStringLiteral("PEIE (peripheral interrupt enable bit)")
                               : QStringLiteral("EEIE (eeprom write complete interrupt enable bit)"));
  ButtonLogicinterrupt->setVisible(chip.pictures);
}

void TForm8::retranslate(UiLanguage language) {
  applyWindowTexts(*this, "Form8", language, bindings_, ItemReplacement::ThroughModel);
}

void TForm8::setInterruptLogic(QDialog* window) { interruptLogic_ = window; }

void TForm8::ButtonLogicinterruptClick() {
  if (interruptLogic_) context_.dialogs->execModal(interruptLogic_);
}

}  // namespace tavrune
