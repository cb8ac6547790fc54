#include "steps/form8.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <QSignalBlocker>

#include <algorithm>
#include <string>

#include "catalogue/textcatalogue.h"
#include "steps/choicebinding.h"
#include "steps/settingbinding.h"
#include "steps/stepcontrols.h"
#include "steps/windowtexts.h"
#include "widgets/dialogs.h"
#include "widgets/radiogroup.h"
#include "widgets/text1252.h"

namespace tavrune {

namespace {

constexpr std::string_view kWindow = "Form8";

QString ownText(std::string_view key, UiLanguage language) {
  return toQString(TextCatalogue::text(kWindow, key, TextKind::Caption, language));
}

QString filledText(std::string_view key, std::string_view value, UiLanguage language) {
  return toQString(formatText(TextCatalogue::text(kWindow, key, TextKind::Caption, language), {value}));
}

// The CCP module whose enable this is, on whichever chip has it: step 8
// holds one group per module of every chip.
const CcpModule* ccpModuleOf(Setting enable) {
  for (const Chip& chip : allChips())
    for (const CcpModule& m : chip.ccpModules)
      if (m.interrupt == enable) return &m;
  return nullptr;
}

// Whether the chip has more enables than PIE1's box holds one a row: each
// group is then named by its bit alone, its full caption for assistive
// tools and as its tooltip.
bool compactPie(const Chip& chip, const std::vector<SettingBinding*>& groups) {
  return std::count_if(groups.begin(), groups.end(), [&chip](const SettingBinding* b) {
           return chip.interrupt(b->setting()) != nullptr;
         }) > 8;
}

// The enable's bit as the chip table names it: "RCIE".
std::string_view bitOf(const ProjectConfig& project, Setting enable) {
  // A chip without this interrupt gives a null pointer, turned here into an empty name.
  const PeripheralInterrupt* i = project.chip().interrupt(enable);
  return i ? i->bit : std::string_view{};
}

}  // namespace

TForm8::TForm8(AppContext& context, QWidget* parent)
    : StepWindow(8, parent), context_(context), language_(UiLanguage::French) {
  setObjectName(QStringLiteral("Form8"));
  GroupBoxINTCON = named(new QGroupBox(body()), "GroupBoxINTCON");
  GroupBoxINTCON->setGeometry(8, 8, 400, 368);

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
    group->setGeometry(12, y, 376, 67);
    bindings_.push_back(new ChoiceBinding(context_.project, enable.field, group));
    *enable.member = group;
    y += 68;
  }

  // PIE1 (and PIE2) to the right of INTCON, as tall; its groups two items a row.
  GroupBoxPIE1 = named(new QGroupBox(body()), "GroupBoxPIE1");
  GroupBoxPIE1->setGeometry(416, 8, 272, 384);
  struct PieEnable {
    RadioGroup** member;
    std::string name;
    Setting setting;
  };
  std::vector<PieEnable> pieEnables{
      {&RadioGroupPSPIE, "RadioGroupPSPIE", Setting::Pspie},
      {&RadioGroupADIE, "RadioGroupADIE", Setting::Adie},
      {&RadioGroupPIE1EEIE, "RadioGroupPIE1EEIE", Setting::Pie1Eeie},
      {&RadioGroupCMIE, "RadioGroupCMIE", Setting::Cmie},
      {&RadioGroupRCIE, "RadioGroupRCIE", Setting::Rcie},
      {&RadioGroupTXIE, "RadioGroupTXIE", Setting::Txie},
      {&RadioGroupSSPIE, "RadioGroupSSPIE", Setting::Sspie},
      {&RadioGroupBCLIE, "RadioGroupBCLIE", Setting::Bclie},
  };
  // Each CCP module of any chip once, named by its enable ("RadioGroupCCP1IE").
  for (const Chip& chip : allChips())
    for (const CcpModule& m : chip.ccpModules)
      if (std::none_of(pieEnables.begin(), pieEnables.end(),
                       [&](const PieEnable& e) { return e.setting == m.interrupt; }))
        pieEnables.push_back({nullptr, "RadioGroup" + std::string(m.name) + "IE", m.interrupt});
  pieEnables.push_back({&RadioGroupTMR2IE, "RadioGroupTMR2IE", Setting::Tmr2ie});
  pieEnables.push_back({&RadioGroupTMR1IE, "RadioGroupTMR1IE", Setting::Tmr1ie});
  y = 22;
  for (const PieEnable& enable : pieEnables) {
    auto* group = named(new RadioGroup(GroupBoxPIE1), enable.name.c_str());
    group->setColumns(2);
    tightenItems(group);
    group->setGeometry(8, y, 256, 44);
    pie1_.push_back(new SettingBinding(context_.project, enable.setting, group));
    if (enable.member) *enable.member = group;
    if (enable.setting == Setting::Ccp1ie) RadioGroupCCP1IE = group;
    y += 50;
  }
  // In the bottom row, where the 16F84A has its picture button.
  LabelPIE1note = named(new QLabel(body()), "LabelPIE1note");
  LabelPIE1note->setGeometry(8, 398, 504, 42);
  LabelPIE1note->setWordWrap(true);
  LabelPIE1note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // Under INTCON, on every chip: its help is its tooltip and description.
  CheckBoxDispatch = named(new QCheckBox(body()), "CheckBoxDispatch");
  CheckBoxDispatch->setGeometry(16, 376, 392, 21);
  // A click and an assistive tool's toggle both go through the model.
  connect(CheckBoxDispatch, &QCheckBox::toggled, this, [this](bool on) { context_.project.setDispatch(on); });

  ButtonLogicinterrupt = named(new QPushButton(body()), "ButtonLogicinterrupt");
  ButtonLogicinterrupt->setGeometry(328, 408, 184, 25);
  connect(ButtonLogicinterrupt, &QPushButton::clicked, this, &TForm8::ButtonLogicinterruptClick);

  applyWindowTexts(*this, "Form8", language_, bindings_, ItemReplacement::Fill);
  showPie1Texts();
  showChip();
  showDispatch();
  subscription_ = context_.project.subscribe([this](const Change& change) {
    if (change.kind == Change::Kind::Chip) showChip();
    if (change.kind == Change::Kind::Option || change.kind == Change::Kind::Whole) showDispatch();
    if (change.kind == Change::Kind::Whole || change.kind == Change::Kind::Setting ||
        (change.kind == Change::Kind::Choice && (change.field == Field::GIE || change.field == Field::EEIE)))
      showPie1();
  });
}

TForm8::~TForm8() { context_.project.unsubscribe(subscription_); }

void TForm8::showChip() {
  const Chip& chip = context_.project.chip();
  // Bit 6 is EEIE on the 16F84A, PEIE on the family.
  RadioGroupEEIE->setTitle(chip.peie ? QStringLiteral("PEIE (peripheral interrupt enable bit)")
                                     : QStringLiteral("EEIE (eeprom write complete interrupt enable bit)"));
  ButtonLogicinterrupt->setVisible(chip.interruptLogicPicture);
  GroupBoxPIE1->setVisible(!chip.peripheralInterrupts.empty());
  // In the chip's order, PIE1's then PIE2's, closer where there are more;
  // beyond eight, two a row, their items one above the other.
  const bool compact = compactPie(chip, pie1_);
  const int step = chip.peripheralInterrupts.size() > 7 ? 45 : 50;
  int y = 22;
  int n = 0;
  for (const PeripheralInterrupt& interrupt : chip.peripheralInterrupts)
    for (SettingBinding* binding : pie1_)
      if (binding->setting() == interrupt.enable) {
        auto* group = static_cast<RadioGroup*>(binding->control());
        group->setColumns(compact ? 1 : 2);
        if (compact) {
          group->setGeometry(8 + n % 2 * 130, 20 + n / 2 * 60, 126, 58);
        } else {
          group->setGeometry(8, y, 256, 44);
          y += step;
        }
        ++n;
      }
  for (SettingBinding* binding : pie1_) binding->control()->setVisible(chip.interrupt(binding->setting()));
  showPie1Texts();
}

void TForm8::showPie1Texts() {
  const UiLanguage language = language_;
  const Chip& chip = context_.project.chip();
  const bool pie2 = std::any_of(chip.peripheralInterrupts.begin(), chip.peripheralInterrupts.end(),
                                [](const PeripheralInterrupt& i) { return i.enableRegister == "PIE2"; });
  GroupBoxPIE1->setTitle(ownText(pie2 ? "GroupBoxPIE1and2" : "GroupBoxPIE1", language));
  QStringList items;
  for (std::string_view item : TextCatalogue::items(kWindow, "RadioGroupGIE", language))
    items.append(toQString(item));
  const bool compact = compactPie(chip, pie1_);
  for (SettingBinding* binding : pie1_) {
    auto* group = static_cast<RadioGroup*>(binding->control());
    // The comparators' and the EEPROM's enables are PIE2's on the 16F87 and 16F88.
    const PeripheralInterrupt* interrupt = chip.interrupt(binding->setting());
    const CcpModule* ccp = ccpModuleOf(binding->setting());
    if (interrupt && interrupt->enableRegister != "PIE1")
      group->setTitle(
          ownText(std::string(interrupt->enableRegister) + std::string(interrupt->bit), language));
    else if (ccp)
      group->setTitle(filledText("CcpIE", ccp->name, language));
    else
      group->setTitle(ownText(group->objectName().toStdString(), language));
    if (compact && interrupt) {
      group->setAccessibleName(group->title());
      group->setTitle(interrupt->enableRegister == "PIE1"
                          ? toQString(interrupt->bit)
                          : filledText("ShortPie2", interrupt->bit, language));
    } else {
      group->setAccessibleName(QString());
    }
    // The setting is an integer, kept whatever the language: only the words change.
    group->setItems(items);
    binding->refresh();
  }
  showPie1();
}

void TForm8::showPie1() {
  const ProjectConfig& project = context_.project;
  const UiLanguage language = language_;
  if (!project.chip().hasPeripherals()) {
    LabelPIE1note->clear();
    LabelPIE1note->hide();
    return;
  }
  // Enabled, but GIE or PEIE (bit 6) chosen off keeps it from being taken.
  const bool gieOff = project.choice(Field::GIE) == 0;
  const bool peieOff = project.choice(Field::EEIE) == 0;
  std::string idle;
  for (SettingBinding* binding : pie1_) {
    QWidget* group = binding->control();
    const std::string_view bit = bitOf(project, binding->setting());
    const bool available = project.interruptAvailable(binding->setting());
    group->setEnabled(available);
    const CcpModule* ccp = ccpModuleOf(binding->setting());
    const QString why = available ? QString()
                        : ccp     ? filledText("UnavailableCcpIE", ccp->name, language)
                                  : ownText("Unavailable" + std::string(bit), language);
    // Named by its bit alone, a group shows its caption as its tooltip.
    group->setToolTip(why.isEmpty() ? group->accessibleName() : why);
    group->setAccessibleDescription(why);
    if (project.setting(binding->setting()) == 1 && (gieOff || peieOff))
      idle += (idle.empty() ? "" : ", ") + std::string(bit);
  }
  const std::string_view note = gieOff && peieOff ? "NoEffectBoth" : gieOff ? "NoEffectGie" : "NoEffectPeie";
  const QString text =
      idle.empty()
          ? QString()
          : toQString(formatText(TextCatalogue::text(kWindow, note, TextKind::Caption, language), {idle}));
  LabelPIE1note->setText(text);
  LabelPIE1note->setVisible(!text.isEmpty());
  // Assistive tools hear it with each enable it concerns.
  for (SettingBinding* binding : pie1_)
    if (binding->control()->isEnabled())
      binding->control()->setAccessibleDescription(project.setting(binding->setting()) == 1 ? text
                                                                                            : QString());
}

void TForm8::retranslate(UiLanguage language) {
  language_ = language;
  applyWindowTexts(*this, "Form8", language, bindings_, ItemReplacement::ThroughModel);
  showPie1Texts();
  showDispatch();
}

void TForm8::showDispatch() {
  const QSignalBlocker blocker(CheckBoxDispatch);
  CheckBoxDispatch->setChecked(context_.project.dispatch());
  CheckBoxDispatch->setText(ownText("CheckBoxDispatch", language_));
  const QString help = ownText("LabelDispatch", language_);
  CheckBoxDispatch->setToolTip(help);
  CheckBoxDispatch->setWhatsThis(help);
  CheckBoxDispatch->setAccessibleDescription(help);
}

void TForm8::setInterruptLogic(QDialog* window) { interruptLogic_ = window; }

void TForm8::ButtonLogicinterruptClick() {
  if (interruptLogic_) context_.dialogs->execModal(interruptLogic_);
}

}  // namespace tavrune
