/*
 * Sets up the chip's peripherals on tabbed pages and shows what the settings amount to: rates,
 * periods, voltages and pins. Bindings tie most controls to the project's settings, and a change
 * of a setting, chip or file makes the subscription run showResults, which works out the notes and
 * the enabled states from the model again. The calculators go the other way: they read a typed
 * value, find the settings that come nearest and write them to the project together. The pages of
 * further CCP modules, the MSSP and the parallel slave port come and go with the chip, and the
 * boxes are brought up to date before the results are shown. Texts with places for names are
 * filled after the plain ones, so applyItems must come before showResults.
 */
#include "steps/form3bis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

#include "catalogue/textcatalogue.h"
#include "pinout/pinout.h"
#include "rules/cyclecalculator.h"
#include "rules/pcfgrules.h"
#include "rules/peripheralcalculators.h"
#include "steps/ccpbox.h"
#include "steps/msspbox.h"
#include "steps/pcfgbinding.h"
#include "steps/settingbinding.h"
#include "steps/stepcontrols.h"
#include "steps/windowtexts.h"
#include "widgets/pagekeys.h"
#include "widgets/radiogroup.h"
#include "widgets/text1252.h"
#include "widgets/textvalidator.h"

namespace tavrune {

namespace {

constexpr std::string_view kWindow = "Form3bis";
constexpr int kUsualRates[] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// Used for reading as well as writing, so a number the window shows can be typed back in: 5,5 in
// French, 5.5 otherwise. It follows the language of the window, not the system's region.
char separatorOf(UiLanguage language) { return language == UiLanguage::French ? ',' : '.'; }

// A line break after the slash of "RX/DT" reads badly: a word joiner keeps
// the pin's names together on screen, and assistive tools hear the words.
void keepSlashedNamesTogether(QLabel* label) {
  // The accessible name is taken before the joiners go in, so it holds the plain words. The label
  // must have fresh text at each call, as a second pass over the same text would insert a second
  // joiner after each slash.
  label->setAccessibleName(label->text());
  label->setText(label->text().replace(QLatin1Char('/'), QStringLiteral("/\u2060")));
}

// The voltage reference's names in the chip's header: VREF, VRCON and its
// bits VREN, VROE, VRR, VR3:VR0 on the 16F627A, CVREF and CVRCON's CVREN...
// on the 16F87 and 16F88; the bits are named after their register.
struct ReferenceNames {
  std::string reference;
  std::string reg;
  std::string bits;
  std::string pin;
};

// Gives the names as the chip's header spells them. The strings are copies, so they can be used
// after the chip's row is out of reach.
ReferenceNames referenceNames(const Chip& chip) {
  const PeripheralRow* row = chip.peripheral(Peripheral::Vref);
  // The fallback also covers a row without registers or pins, on which front() would be undefined.
  if (!row || row->registers.empty() || row->pins.empty()) return {"VREF", "VRCON", "VR", "RA2"};
  return {std::string(row->name), std::string(row->registers.front()), std::string(chip.vrefBitPrefix),
          std::string(chip.pinName(row->pins.front().direction))};
}

// The VDD step 3 bis takes for the voltage reference: the chip's range with
// its LF parts, as the message gives it ("2", "5,5").
bool inSupplyRange(const Chip& chip, double vdd) { return vdd >= chip.supplyMinLf && vdd <= chip.supplyMax; }

// A whole number is written without decimals, others with one: 2.0 gives 2, and 5.5 gives 5,5 in
// French.
std::string volts(double value, UiLanguage language) {
  return formatDecimal(value, value == std::floor(value) ? 0 : 1, language);
}

// The CCP module the Timer2 page's box shows: the chip's first, or on a
// chip without one (which never shows this step) the first of any chip.
const CcpModule& boxModule(const Chip& chip) {
  if (!chip.ccpModules.empty()) return chip.ccpModules.front();
  for (const Chip& other : allChips())
    if (!other.ccpModules.empty()) return other.ccpModules.front();
  std::abort();  // the table has a chip with CCP1
}

// The role of the pin a CCP module's PWM drives: "RolePwm", CCP2's "RolePwm2".
std::string_view pwmRole(const Chip& chip, const CcpModule& m) {
  // Looks for the pin that the module's mode setting claims when its value is PWM. The match is on
  // the setting, so two modules that both do PWM each find their own pin; the plain role is the
  // answer when no pin matches.
  if (const PeripheralRow* row = chip.peripheral(m.peripheral))
    for (const PeripheralPin& pin : row->pins)
      if (pin.setting == m.mode && std::find(pin.values.begin(), pin.values.end(), ccp1::Pwm) != pin.values.end())
        return pin.role;
  return "RolePwm";
}

QStringList texts(const std::vector<std::string_view>& items) {
  QStringList list;
  for (std::string_view item : items) list.append(toQString(item));
  return list;
}

}  // namespace

// The order counts: controls and bindings first, then the lists that have no translation, the
// boxes that depend on the chip, the texts, and last the subscription and a first showResults.
// Each of these steps works on what the ones before it made.
TForm3bis::TForm3bis(AppContext& context, QWidget* parent) : StepWindow(3, parent), context_(context) {
  setObjectName(QStringLiteral("Form3bis"));
  ProjectConfig& project = context_.project;
  // Ties a control to a setting and hands the control back, so that making and binding fit in one
  // expression. The binding is the last in bindings_ just after the call; applyItems refreshes the
  // whole list, and the functions that refill a control find its binding there.
  auto bind = [&](auto* control, Setting setting) {
    bindings_.push_back(new SettingBinding(project, setting, control));
    return control;
  };
  auto radio = [&](QWidget* parentWidget, const char* name, QRect place, Setting setting) {
    auto* group = named(new RadioGroup(parentWidget), name);
    group->setGeometry(place);
    tightenItems(group);
    return bind(group, setting);
  };
  auto check = [&](QWidget* parentWidget, const char* name, QRect place, Setting setting) {
    auto* box = named(new QCheckBox(parentWidget), name);
    box->setGeometry(place);
    return bind(box, setting);
  };
  auto label = [&](QWidget* parentWidget, const char* name, QRect place, const QString& caption = {}) {
    auto* l = named(new QLabel(caption, parentWidget), name);
    l->setGeometry(place);
    return l;
  };
  auto spin = [&](QWidget* parentWidget, const char* name, QRect place, int maximum, bool hex,
                  Setting setting) {
    return bind(registerSpin(parentWidget, name, place, maximum, hex), setting);
  };
  auto list = [&](QWidget* parentWidget, const char* name, QRect place) {
    auto* combo = named(new QComboBox(parentWidget), name);
    combo->setGeometry(place);
    return combo;
  };
  auto edit = [&](QWidget* parentWidget, const char* name, QRect place, const QString& start = {}) {
    return guardedEdit(parentWidget, name, place, start);
  };
  auto button = [&](QWidget* parentWidget, const char* name, QRect place) {
    auto* b = named(new QPushButton(parentWidget), name);
    b->setGeometry(place);
    return b;
  };

  TabControlPeripheriques = named(new QTabWidget(body()), "TabControlPeripheriques");
  TabControlPeripheriques->setGeometry(8, 8, 680, 392);
  // The pages' controls take the focus, not the tab widget: Tab then reads
  // the tab bar and the page shown in reading order, Ctrl+Tab turns the page.
  TabControlPeripheriques->setFocusPolicy(Qt::NoFocus);
  new PageKeys(TabControlPeripheriques);
  // The sheet is made without a parent because addTab takes it over. Its caption stays empty until
  // the texts are applied.
  auto page = [&](const char* name) {
    auto* sheet = named(new QWidget, name);
    TabControlPeripheriques->addTab(sheet, QString());
    return sheet;
  };
  LabelFrequence = placedNote(body(), "LabelFrequence", QRect(8, 404, 504, 40));

  // USART
  TabSheetUSART = page("TabSheetUSART");
  RadioGroupUsart = radio(TabSheetUSART, "RadioGroupUsart", QRect(8, 6, 228, 118), Setting::UsartMode);
  RadioGroupUsartBits =
      radio(TabSheetUSART, "RadioGroupUsartBits", QRect(8, 130, 228, 50), Setting::UsartNineBits);
  RadioGroupUsartBits->setColumns(2);
  CheckBoxTxen = check(TabSheetUSART, "CheckBoxTxen", QRect(14, 188, 222, 24), Setting::UsartTransmit);
  CheckBoxCren = check(TabSheetUSART, "CheckBoxCren", QRect(14, 214, 222, 24), Setting::UsartReceive);
  LabelUsartPins = placedNote(TabSheetUSART, "LabelUsartPins", QRect(10, 246, 226, 80));
  GroupBoxBaud = named(new QGroupBox(TabSheetUSART), "GroupBoxBaud");
  GroupBoxBaud->setGeometry(244, 6, 420, 346);
  LabelBaud = label(GroupBoxBaud, "LabelBaud", QRect(12, 28, 150, 24));
  ComboBaud = named(new QComboBox(GroupBoxBaud), "ComboBaud");
  ComboBaud->setGeometry(166, 28, 130, 24);
  ComboBaud->setEditable(true);
  ComboBaud->setInsertPolicy(QComboBox::NoInsert);
  for (const int rate : kUsualRates) ComboBaud->addItem(QString::number(rate));
  // The upper bound is the model's own, so the two cannot drift apart. A validator still lets
  // unfinished text stand, such as an empty box, which is why onBaudTyped judges the text again.
  ComboBaud->lineEdit()->setValidator(new QIntValidator(0, settingInfo(Setting::BaudWanted).max, ComboBaud));
  ComboBaud->lineEdit()->setObjectName(QStringLiteral("EditBaud"));
  // The guard serves both ways: it reports the text the user has typed, and showUsart writes the
  // project's rate through it.
  baudGuard_ = new EditTextGuard(ComboBaud->lineEdit());
  connect(baudGuard_, &EditTextGuard::textTaken, this, &TForm3bis::onBaudTyped);
  // A usual rate picked from the list is typed text as well.
  connect(ComboBaud, &QComboBox::activated, this,
          [this](int item) { onBaudTyped(ComboBaud->itemText(item)); });
  LabelBaud->setBuddy(ComboBaud);
  RadioGroupBrgh = radio(GroupBoxBaud, "RadioGroupBrgh", QRect(12, 60, 396, 96), Setting::Brgh);
  LabelUsartResult = placedNote(GroupBoxBaud, "LabelUsartResult", QRect(12, 166, 396, 44));
  // The same bold font goes to the result lines of the other pages below.
  QFont bold = LabelUsartResult->font();
  bold.setBold(true);
  LabelUsartResult->setFont(bold);
  LabelUsartNote = placedNote(GroupBoxBaud, "LabelUsartNote", QRect(12, 214, 396, 120));

  // Timer1
  TabSheetTimer1 = page("TabSheetTimer1");
  RadioGroupTimer1 = radio(TabSheetTimer1, "RadioGroupTimer1", QRect(8, 6, 320, 118), Setting::Timer1Mode);
  RadioGroupT1ckps =
      radio(TabSheetTimer1, "RadioGroupT1ckps", QRect(336, 6, 328, 50), Setting::Timer1Prescaler);
  RadioGroupT1ckps->setColumns(4);
  RadioGroupT1ckps->setTitle(QStringLiteral("Prescaler (T1CKPS1:T1CKPS0)"));
  // The ratios read the same in both languages, so they are set once here and applyItems leaves
  // them alone.
  RadioGroupT1ckps->setItems(
      {QStringLiteral("1:1"), QStringLiteral("1:2"), QStringLiteral("1:4"), QStringLiteral("1:8")});
  CheckBoxT1sync = check(TabSheetTimer1, "CheckBoxT1sync", QRect(342, 62, 322, 24), Setting::Timer1Sync);
  LabelTmr1 = label(TabSheetTimer1, "LabelTmr1", QRect(342, 94, 206, 24));
  // Timer1 counts on 16 bits, so its start value goes up to FFFF; PR2 below is a single byte and
  // stops at FF.
  SpinTmr1 = spin(TabSheetTimer1, "SpinTmr1", QRect(552, 94, 112, 24), 0xFFFF, true, Setting::Timer1Start);
  LabelTmr1->setBuddy(SpinTmr1);
  LabelTimer1Overflow = placedNote(TabSheetTimer1, "LabelTimer1Overflow", QRect(10, 132, 654, 24));
  LabelTimer1Overflow->setFont(bold);
  GroupBoxTimer1Calc = named(new QGroupBox(TabSheetTimer1), "GroupBoxTimer1Calc");
  GroupBoxTimer1Calc->setGeometry(8, 162, 656, 190);
  LabelTimer1Period = label(GroupBoxTimer1Calc, "LabelTimer1Period", QRect(12, 28, 200, 24));
  EditTimer1Period = edit(GroupBoxTimer1Calc, "EditTimer1Period", QRect(216, 28, 140, 24));
  LabelTimer1Period->setBuddy(EditTimer1Period);
  ButtonTimer1Calc = button(GroupBoxTimer1Calc, "ButtonTimer1Calc", QRect(372, 26, 130, 28));
  LabelTimer1Clock = label(GroupBoxTimer1Calc, "LabelTimer1Clock", QRect(12, 60, 200, 24));
  EditTimer1Clock = edit(GroupBoxTimer1Calc, "EditTimer1Clock", QRect(216, 60, 140, 24));
  LabelTimer1Clock->setBuddy(EditTimer1Clock);
  LabelTimer1Result = placedNote(GroupBoxTimer1Calc, "LabelTimer1Result", QRect(12, 94, 632, 84));
  connect(ButtonTimer1Calc, &QPushButton::clicked, this, &TForm3bis::ButtonTimer1CalcClick);
  connect(EditTimer1Period, &QLineEdit::returnPressed, this, &TForm3bis::ButtonTimer1CalcClick);
  connect(EditTimer1Clock, &QLineEdit::returnPressed, this, &TForm3bis::ButtonTimer1CalcClick);

  // Timer2 and CCP1
  TabSheetTimer2 = page("TabSheetTimer2");
  GroupBoxTimer2 =
      named(new QGroupBox(QStringLiteral("Timer2 (T2CON, PR2)"), TabSheetTimer2), "GroupBoxTimer2");
  GroupBoxTimer2->setGeometry(8, 4, 300, 348);
  CheckBoxTmr2on = check(GroupBoxTimer2, "CheckBoxTmr2on", QRect(12, 24, 280, 24), Setting::Timer2On);
  RadioGroupT2ckps =
      radio(GroupBoxTimer2, "RadioGroupT2ckps", QRect(12, 52, 276, 50), Setting::Timer2Prescaler);
  RadioGroupT2ckps->setColumns(3);
  RadioGroupT2ckps->setTitle(QStringLiteral("Prescaler (T2CKPS)"));
  RadioGroupT2ckps->setItems({QStringLiteral("1:1"), QStringLiteral("1:4"), QStringLiteral("1:16")});
  LabelToutps =
      label(GroupBoxTimer2, "LabelToutps", QRect(12, 110, 156, 24), QStringLiteral("Postscaler (TOUTPS) :"));
  ComboToutps =
      bind(list(GroupBoxTimer2, "ComboToutps", QRect(172, 110, 116, 24)), Setting::Timer2Postscaler);
  LabelToutps->setBuddy(ComboToutps);
  LabelPr2 = label(GroupBoxTimer2, "LabelPr2", QRect(12, 140, 156, 24), QStringLiteral("PR2 :"));
  SpinPr2 = spin(GroupBoxTimer2, "SpinPr2", QRect(172, 140, 116, 24), 0xFF, true, Setting::Pr2);
  LabelPr2->setBuddy(SpinPr2);
  LabelTimer2Match = placedNote(GroupBoxTimer2, "LabelTimer2Match", QRect(12, 168, 276, 58));
  LabelTimer2Match->setFont(bold);
  LabelTimer2Period = label(GroupBoxTimer2, "LabelTimer2Period", QRect(12, 228, 276, 22));
  EditTimer2Period = edit(GroupBoxTimer2, "EditTimer2Period", QRect(12, 252, 150, 24));
  LabelTimer2Period->setBuddy(EditTimer2Period);
  ButtonTimer2Calc = button(GroupBoxTimer2, "ButtonTimer2Calc", QRect(170, 250, 118, 28));
  LabelTimer2Result = placedNote(GroupBoxTimer2, "LabelTimer2Result", QRect(12, 282, 276, 58));
  connect(ButtonTimer2Calc, &QPushButton::clicked, this, &TForm3bis::ButtonTimer2CalcClick);
  connect(EditTimer2Period, &QLineEdit::returnPressed, this, &TForm3bis::ButtonTimer2CalcClick);

  // The first module's box, which keeps its place whatever the chip; the
  // others get pages of their own after this one.
  ccpBoxes_.push_back(
      std::make_unique<CcpBox>(context_, boxModule(project.chip()), TabSheetTimer2, QRect(316, 4, 348, 348)));
  const CcpBox& first = *ccpBoxes_.front();
  // These names are shortcuts to the first box's controls. They stay valid because makeCcpBoxes
  // gives that box another module but does not remove it.
  GroupBoxCcp1 = first.GroupBoxCcp;
  LabelCcp1Mode = first.LabelCcpMode;
  ComboCcp1 = first.ComboCcp;
  LabelCcpr1 = first.LabelCcpr;
  SpinCcpr1 = first.SpinCcpr;
  LabelCcp1Note = first.LabelCcpNote;
  LabelPwmFrequency = first.LabelPwmFrequency;
  EditPwmFrequency = first.EditPwmFrequency;
  LabelPwmDuty = first.LabelPwmDuty;
  EditPwmDuty = first.EditPwmDuty;
  ButtonPwmCalc = first.ButtonPwmCalc;
  LabelPwmResult = first.LabelPwmResult;

  // Comparators and the voltage reference
  TabSheetComparateurs = page("TabSheetComparateurs");
  GroupBoxCmcon = named(new QGroupBox(TabSheetComparateurs), "GroupBoxCmcon");
  GroupBoxCmcon->setGeometry(8, 4, 330, 348);
  LabelCm = label(GroupBoxCmcon, "LabelCm", QRect(12, 24, 306, 20));
  ComboCm = bind(list(GroupBoxCmcon, "ComboCm", QRect(12, 46, 306, 24)), Setting::ComparatorMode);
  LabelCm->setBuddy(ComboCm);
  LabelCmDescription = placedNote(GroupBoxCmcon, "LabelCmDescription", QRect(12, 78, 306, 150));
  CheckBoxCis = check(GroupBoxCmcon, "CheckBoxCis", QRect(12, 234, 306, 24), Setting::Cis);
  CheckBoxC1inv = check(GroupBoxCmcon, "CheckBoxC1inv", QRect(12, 262, 306, 24), Setting::C1Inv);
  CheckBoxC2inv = check(GroupBoxCmcon, "CheckBoxC2inv", QRect(12, 290, 306, 24), Setting::C2Inv);

  GroupBoxVrcon = named(new QGroupBox(TabSheetComparateurs), "GroupBoxVrcon");
  GroupBoxVrcon->setGeometry(346, 4, 318, 348);
  CheckBoxVren = check(GroupBoxVrcon, "CheckBoxVren", QRect(12, 24, 294, 24), Setting::VrefOn);
  CheckBoxVroe = check(GroupBoxVrcon, "CheckBoxVroe", QRect(12, 50, 294, 24), Setting::VrefOutput);
  LabelVroeNote = placedNote(GroupBoxVrcon, "LabelVroeNote", QRect(12, 76, 294, 36));
  RadioGroupVrr = radio(GroupBoxVrcon, "RadioGroupVrr", QRect(12, 114, 294, 66), Setting::VrefLowRange);
  LabelVr = label(GroupBoxVrcon, "LabelVr", QRect(12, 186, 160, 24));
  SpinVr = spin(GroupBoxVrcon, "SpinVr", QRect(176, 186, 70, 24), 15, false, Setting::Vr);
  LabelVr->setBuddy(SpinVr);
  LabelVrefWanted = label(GroupBoxVrcon, "LabelVrefWanted", QRect(12, 218, 160, 24));
  EditVref = edit(GroupBoxVrcon, "EditVref", QRect(176, 218, 70, 24));
  LabelVrefWanted->setBuddy(EditVref);
  LabelVdd = label(GroupBoxVrcon, "LabelVdd", QRect(12, 248, 160, 24), QStringLiteral("VDD (V) :"));
  EditVdd = edit(GroupBoxVrcon, "EditVdd", QRect(176, 248, 70, 24), QStringLiteral("5"));
  LabelVdd->setBuddy(EditVdd);
  ButtonVrefCalc = button(GroupBoxVrcon, "ButtonVrefCalc", QRect(176, 278, 130, 28));
  LabelVrefResult = placedNote(GroupBoxVrcon, "LabelVrefResult", QRect(12, 310, 294, 32));
  LabelVrefResult->setFont(bold);
  connect(ButtonVrefCalc, &QPushButton::clicked, this, &TForm3bis::ButtonVrefCalcClick);
  connect(EditVref, &QLineEdit::returnPressed, this, &TForm3bis::ButtonVrefCalcClick);
  // VDD is a text of this window and not a setting of the project, so no change arrives when it is
  // typed: the result has to be redrawn from here.
  connect(EditVdd, &QLineEdit::textEdited, this, [this] { showComparators(); });
  // As with VDD, the project does not keep the external clock's frequency, so typing it must
  // redraw Timer1's overflow directly.
  connect(EditTimer1Clock, &QLineEdit::textEdited, this, [this] { showTimer1(); });

  // The ADC
  TabSheetADC = page("TabSheetADC");
  GroupBoxAdcInputs = named(new QGroupBox(QStringLiteral("ADCON0, ANSEL"), TabSheetADC), "GroupBoxAdcInputs");
  GroupBoxAdcInputs->setGeometry(8, 4, 330, 348);
  CheckBoxAdon = check(GroupBoxAdcInputs, "CheckBoxAdon", QRect(12, 24, 306, 24), Setting::AdcOn);
  LabelAnsel = label(GroupBoxAdcInputs, "LabelAnsel", QRect(12, 54, 306, 20));
  // AN0 to AN7: the 16F877A's eight; a chip with fewer hides the others.
  for (int n = 0; n < 8; ++n) {
    auto* box = named(new QCheckBox(GroupBoxAdcInputs), ("CheckBoxAn" + std::to_string(n)).c_str());
    // Two columns of four: AN1 stands at 20, 102 and AN5 beside it at 170, 102, since both have n
    // % 4 = 1.
    box->setGeometry(n < 4 ? 20 : 170, 76 + 26 * (n % 4), n < 4 ? 146 : 148, 24);
    // The eight boxes share one setting, the mask of analog inputs; n is the bit that this box
    // stands for.
    bindings_.push_back(new SettingBinding(project, Setting::Ansel, n, box));
    CheckBoxAn.push_back(box);
  }
  LabelAdcChannel = label(GroupBoxAdcInputs, "LabelAdcChannel", QRect(12, 190, 190, 24));
  ComboAdcChannel =
      bind(list(GroupBoxAdcInputs, "ComboAdcChannel", QRect(206, 190, 112, 24)), Setting::AdcChannel);
  // Has to follow the bind of ComboAdcChannel directly. This binding is kept by name because its
  // items do not always stand for their own row number; showPcfgItems gives it the channels.
  channelBinding_ = bindings_.back();
  LabelAdcChannel->setBuddy(ComboAdcChannel);
  LabelPcfg = label(GroupBoxAdcInputs, "LabelPcfg", QRect(12, 44, 632, 18));
  // The list lies over the place of the AN boxes: placeAdc shows one or the other, depending on
  // how the chip selects its inputs.
  ListPcfg = named(new QListWidget(GroupBoxAdcInputs), "ListPcfg");
  ListPcfg->setGeometry(12, 64, 632, 110);
  ListPcfg->setSelectionMode(QAbstractItemView::SingleSelection);
  // Long items wrap rather than hide their end behind a scroll bar.
  ListPcfg->setWordWrap(true);
  ListPcfg->setResizeMode(QListView::Adjust);
  ListPcfg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  LabelPcfg->setBuddy(ListPcfg);
  pcfgBinding_ = new PcfgBinding(project, ListPcfg);
  LabelAnselValue = placedNote(GroupBoxAdcInputs, "LabelAnselValue", QRect(12, 222, 306, 118));

  GroupBoxAdcConversion =
      named(new QGroupBox(QStringLiteral("ADCON0, ADCON1"), TabSheetADC), "GroupBoxAdcConversion");
  GroupBoxAdcConversion->setGeometry(346, 4, 318, 348);
  LabelAdcClock = label(GroupBoxAdcConversion, "LabelAdcClock", QRect(12, 24, 294, 20));
  ComboAdcClock =
      bind(list(GroupBoxAdcConversion, "ComboAdcClock", QRect(12, 46, 294, 24)), Setting::AdcClock);
  LabelAdcClock->setBuddy(ComboAdcClock);
  LabelAdcTad = placedNote(GroupBoxAdcConversion, "LabelAdcTad", QRect(12, 74, 294, 40));
  LabelAdcTad->setFont(bold);
  RadioGroupAdfm =
      radio(GroupBoxAdcConversion, "RadioGroupAdfm", QRect(12, 118, 294, 66), Setting::AdcRightJustified);
  RadioGroupVcfg =
      radio(GroupBoxAdcConversion, "RadioGroupVcfg", QRect(12, 190, 294, 110), Setting::AdcReferences);

  // The parallel slave port: showPsp puts its page in the tabs where the chip has it.
  pspPage_.reset(named(new QWidget, "TabSheetPSP"));
  // pspPage_ owns the page while it is outside the tabs; once inside, the tab widget does. This
  // plain pointer reaches it in both states, so use it for access and not for deleting.
  TabSheetPSP = pspPage_.get();
  GroupBoxPsp = named(new QGroupBox(TabSheetPSP), "GroupBoxPsp");
  GroupBoxPsp->setGeometry(8, 4, 656, 348);
  CheckBoxPspmode = check(GroupBoxPsp, "CheckBoxPspmode", QRect(12, 24, 632, 24), Setting::PspOn);
  LabelPspNote = placedNote(GroupBoxPsp, "LabelPspNote", QRect(12, 56, 632, 120));

  // The page shown changes which controls Tab can reach.
  connect(TabControlPeripheriques, &QTabWidget::currentChanged, this, [this] { orderTabStops(); });

  // Sixteen items, from 1:1 to 1:16. They must be in the list before applyItems refreshes the
  // bindings, which need an item to select.
  QStringList postscales;
  for (int n = 1; n <= 16; ++n) postscales << QStringLiteral("1:%1").arg(n);
  ComboToutps->addItems(postscales);
  // The boxes come before the texts, so that the pages they add get their words in the same pass.
  makeCcpBoxes();
  makeMsspBox();
  applyWindowTexts(*this, TextCatalogue::peripheralStepRows(), UiLanguage::French, {}, ItemReplacement::Fill);
  applyItems(UiLanguage::French);
  subscription_ = project.subscribe([this](const Change& change) {
    // An opened file brings its own rate: a refused typing is over.
    if (change.kind == Change::Kind::Whole) baudRefused_ = false;
    // The boxes must match the new chip before showResults walks through them and names their
    // tabs.
    if (change.kind == Change::Kind::Whole || change.kind == Change::Kind::Chip) {
      makeCcpBoxes();
      makeMsspBox();
    }
    if (change.kind == Change::Kind::Setting || change.kind == Change::Kind::Whole ||
        change.kind == Change::Kind::Chip)
      showResults();
  });
  // No change has been announced yet, so the first display is asked for here.
  showResults();
}

// The language passed must already be the context's: the two calls before showResults use the
// parameter, but the notes and filled texts read context_.language. showResults comes last because
// it replaces the plain texts that have places for pins and register names.
void TForm3bis::retranslate(UiLanguage language) {
  applyWindowTexts(*this, TextCatalogue::peripheralStepRows(), language, {}, ItemReplacement::ThroughModel);
  applyItems(language);
  showResults();
}

void TForm3bis::applyItems(UiLanguage language) {
  // Only the words change: the settings are integers, kept whatever the language.
  for (const char* name :
       {"RadioGroupUsart", "RadioGroupUsartBits", "RadioGroupBrgh", "RadioGroupTimer1", "RadioGroupAdfm"}) {
    // One string serves as object name and as catalogue key. A name changed in the constructor and
    // not here would make findChild return null.
    auto* group = findChild<RadioGroup*>(QString::fromLatin1(name));
    group->setItems(texts(TextCatalogue::items(kWindow, name, language)));
  }
  for (const std::unique_ptr<CcpBox>& box : ccpBoxes_) box->applyItems(language);
  if (msspBox_) msspBox_->applyItems(language);
  // The comparator modes are the chip's own: the 16F87XA's codes mean other modes.
  const std::string cmItems = "ComboCm" + std::string(context_.project.chip().comparatorTexts);
  for (QComboBox* combo : {ComboCm, ComboAdcClock}) {
    const QStringList items = texts(TextCatalogue::items(
        kWindow, combo == ComboCm ? cmItems : combo->objectName().toStdString(), language));
    // With the same number of items the words are changed in place and the current item stays
    // current. clear() would drop the selection, so it is kept for a list of another length.
    if (combo->count() == items.size()) {
      for (int i = 0; i < items.size(); ++i) combo->setItemText(i, items[i]);
    } else {
      combo->clear();
      combo->addItems(items);
    }
  }
  // Puts each control back on its project value, as replacing the items of a group or a list can
  // lose the selection.
  for (SettingBinding* binding : bindings_) binding->refresh();
  // A field by its label, as step 1 names its list of chips: a list would
  // otherwise be named by its text, and the editable one's field, where the
  // focus is, by the rate it holds.
  for (QLabel* label : findChildren<QLabel*>()) {
    // Works through the buddies set in the constructor, so a new field gets its name by being made
    // the buddy of its label.
    QWidget* field = label->buddy();
    if (!field) continue;
    field->setAccessibleName(label->text());
    if (auto* list = qobject_cast<QComboBox*>(field); list && list->lineEdit())
      list->lineEdit()->setAccessibleName(label->text());
  }
}

QString TForm3bis::text(std::string_view key) const {
  return toQString(TextCatalogue::text(kWindow, key, TextKind::Caption, context_.language));
}

// Redraws everything that is derived from the settings, with nothing carried over from the last
// display apart from what the user has typed. It may run after any change, so the functions it
// calls compare lists before they rebuild them.
void TForm3bis::showResults() {
  const ProjectConfig& project = context_.project;
  const int hz = project.setting(Setting::Frequency);
  LabelFrequence->setText(
      hz > 0 ? toQString(formatText(
                   TextCatalogue::text(kWindow, "FrequencyKnown", TextKind::Caption, context_.language),
                   {formatGeneral(hz / 1e6, separatorOf(context_.language))}))
             : text("FrequencyUnknown"));
  showUsart();
  showTimer1();
  showTimer2();
  for (const std::unique_ptr<CcpBox>& box : ccpBoxes_) box->showResults();
  showComparators();
  showAdc();
  if (msspBox_) msspBox_->showResults();
  showPsp();
  showPinNames();
  showReferenceNames();
  showCcpNames();
}

QString TForm3bis::badVoltage() const {
  const Chip& chip = context_.project.chip();
  return filled("VrefBadVoltage",
                {volts(chip.supplyMinLf, context_.language), volts(chip.supplyMax, context_.language)});
}

// The values are views, often of temporaries such as std::to_string(...). Those last until the end
// of the calling statement, and the text is built before this returns, so nothing dangles; the
// views must not be stored.
QString TForm3bis::filled(std::string_view key, std::initializer_list<std::string_view> values) const {
  return toQString(
      formatText(TextCatalogue::text(kWindow, key, TextKind::Caption, context_.language), values));
}

// In hertz; zero or less means that the frequency is not known. Callers test for that before they
// calculate a period or a rate.
double TForm3bis::fosc() const { return context_.project.setting(Setting::Frequency); }

// Takes the text from typing and from the list alike. A text that is not a number, an empty one
// included, counts as refused, and so does a rate the model turns down; the project then keeps its
// former rate.
void TForm3bis::onBaudTyped(const QString& typed) {
  bool ok = false;
  const int rate = typed.toInt(&ok);
  ProjectConfig& project = context_.project;
  // A rate the project already has is accepted without asking the model. The showUsart below is
  // needed after the flag is set: a redraw set off while setSetting runs would still see the old
  // flag.
  baudRefused_ =
      !ok || (project.setting(Setting::BaudWanted) != rate && !project.setSetting(Setting::BaudWanted, rate));
  showUsart();
}

// Goes through the cases that stop a calculation, one after another: refused typing, no rate to
// make, no frequency, no rate wanted, rate out of reach. Each one sets or clears the result line
// before it returns, so no result of an earlier setting is left standing.
void TForm3bis::showUsart() {
  const ProjectConfig& project = context_.project;
  const UiLanguage language = context_.language;
  const int mode = project.setting(Setting::UsartMode);
  const int wanted = project.setting(Setting::BaudWanted);
  const bool synchronous = mode == usart::SynchronousMaster || mode == usart::SynchronousSlave;
  // BRGH plays no part in synchronous mode, and the slave takes its clock from its CK pin.
  RadioGroupBrgh->setEnabled(!synchronous);
  ComboBaud->setEnabled(mode != usart::SynchronousSlave);
  // A refused text stays in the box, for the user to correct. Otherwise the box follows the
  // project, and a rate of zero is shown as an empty box.
  if (!baudRefused_ && ComboBaud->lineEdit()->text() != QString::number(wanted))
    baudGuard_->show(wanted > 0 ? QString::number(wanted) : QString());
  // Cleared up front because just three of the cases below write a note.
  LabelUsartNote->clear();
  if (baudRefused_) {
    LabelUsartResult->clear();
    LabelUsartNote->setText(filled("UsartBadRate", {std::to_string(settingInfo(Setting::BaudWanted).max)}));
    return;
  }
  // The slave gets an empty line: its clock comes in on a pin, so there is no rate to work out
  // here.
  if (mode == usart::Off || mode == usart::SynchronousSlave) {
    LabelUsartResult->setText(mode == usart::Off ? text("UsartOff") : QString());
    return;
  }
  if (fosc() <= 0) {
    LabelUsartResult->setText(text("NeedsFrequency"));
    return;
  }
  if (wanted <= 0) {
    LabelUsartResult->clear();
    return;
  }
  const int brghChoice = project.setting(Setting::Brgh);
  const std::optional<BaudResult> result = baudRate(fosc(), wanted, mode, brghChoice);
  // No setting of the generator comes close enough. The note then names the nearest rates that do
  // work, separated by commas as in 1200, 2400, or says that there are none.
  if (!result) {
    LabelUsartResult->clear();
    std::string rates;
    for (const int rate : nearestGoodRates(fosc(), wanted, mode, brghChoice))
      rates += (rates.empty() ? "" : ", ") + std::to_string(rate);
    LabelUsartNote->setText(rates.empty() ? filled("UsartRefusedNone", {std::to_string(wanted)})
                                          : filled("UsartRefused", {std::to_string(wanted), rates}));
    return;
  }
  const std::string obtained = formatBaud(result->rate, result->error, language);
  LabelUsartResult->setText(
      synchronous
          ? filled("UsartSynchronous", {std::to_string(result->spbrg), obtained})
          : filled("UsartResult", {std::to_string(result->spbrg), result->brgh ? "1" : "0", obtained}));
  // The error has a sign, as the rate obtained can be above or below the one wanted, so its size
  // is compared. The result stays on show; the note adds a warning to it.
  if (std::abs(result->error) > kBaudFine) LabelUsartNote->setText(text("UsartWarning"));
}

// An empty or unreadable clock box counts as 0, which the callers treat as no clock. The namespace
// is written out because this method's own name hides the free function of the same name.
double TForm3bis::timer1Clock() const {
  const std::optional<double> hz =
      readDecimal(windows1252Text(EditTimer1Clock), separatorOf(context_.language));
  return tavrune::timer1Clock(context_.project, hz.value_or(0));
}

// Enables what the mode makes use of: synchronisation for the two outside clocks, the clock box
// for the external one, the period calculator for any mode but off.
void TForm3bis::showTimer1() {
  const ProjectConfig& project = context_.project;
  const int mode = project.setting(Setting::Timer1Mode);
  const bool external = mode == timer1::External || mode == timer1::Oscillator;
  CheckBoxT1sync->setEnabled(external);
  EditTimer1Clock->setEnabled(mode == timer1::External);
  LabelTimer1Clock->setEnabled(mode == timer1::External);
  const bool on = mode != timer1::Off;
  for (QWidget* control : {static_cast<QWidget*>(EditTimer1Period), static_cast<QWidget*>(ButtonTimer1Calc)})
    control->setEnabled(on);
  const double clock = timer1Clock();
  if (!on) {
    LabelTimer1Overflow->setText(text("Timer1Off"));
  } else if (clock <= 0) {
    // What is missing depends on the mode: the internal one needs the project's frequency, the
    // others a clock typed on this page.
    LabelTimer1Overflow->setText(mode == timer1::Internal ? text("NeedsFrequency")
                                                          : text("Timer1NeedsClock"));
  } else {
    // The time from the start value to the overflow. Counting at 1 MHz with 1:8 and a start of 0,
    // that is 65536 * 8 microseconds, or 524.288 ms.
    const double period = timer1PeriodOf(clock, project.setting(Setting::Timer1Prescaler),
                                         project.setting(Setting::Timer1Start));
    LabelTimer1Overflow->setText(filled("Timer1Overflow", {formatPeriod(period, context_.language)}));
  }
}

// Shows the match period and, in PWM, the module that rules the timer. The postscaler stays open
// in PWM, as it is not among the three settings that the PWM calculator fills.
void TForm3bis::showTimer2() {
  const ProjectConfig& project = context_.project;
  const bool pwmMode = project.pwmOn();
  // While PWM is chosen its calculator sets these three: shown, not chosen.
  for (QWidget* control : {static_cast<QWidget*>(CheckBoxTmr2on), static_cast<QWidget*>(RadioGroupT2ckps),
                           static_cast<QWidget*>(SpinPr2)})
    control->setEnabled(!pwmMode);
  QString match;
  if (project.setting(Setting::Timer2On) == 0) {
    match = text("Timer2Off");
  } else if (fosc() <= 0) {
    match = text("NeedsFrequency");
  } else {
    // At 4 MHz the timer's clock has a period of 1 microsecond: with 1:4, PR2 at 249 and a
    // postscaler of 1:1, the match comes each (249 + 1) * 4 microseconds = 1 ms.
    const double period =
        timer2PeriodOf(fosc(), project.setting(Setting::Timer2Prescaler),
                       project.setting(Setting::Timer2Postscaler), project.setting(Setting::Pr2));
    match = filled("Timer2Match", {formatPeriod(period, context_.language)});
  }
  // Named after the first module in PWM: CCP2's alone follows it as well.
  if (pwmMode)
    for (const CcpModule& m : project.chip().ccpModules)
      if (project.setting(m.mode) == ccp1::Pwm) {
        match += QLatin1Char('\n') + filled("Timer2ByPwm", {m.name});
        break;
      }
  LabelTimer2Match->setText(match);
}

// The subscription ends before any member goes. The boxes and a slave port page kept aside are
// destroyed next, as members, while the window's own child widgets still exist.
TForm3bis::~TForm3bis() { context_.project.unsubscribe(subscription_); }

// Makes the boxes match the chip's modules. The first box is given its module again at each call;
// the others are rebuilt, with their pages, when their number, a name or a mode setting differs.
void TForm3bis::makeCcpBoxes() {
  const Chip& chip = context_.project.chip();
  const std::span<const CcpModule> modules = chip.ccpModules;
  // A chip without a module never shows this step: its box stays, hidden.
  ccpBoxes_.front()->setModule(boxModule(chip));
  GroupBoxCcp1->setHidden(modules.empty());
  // One box is the least, even for a chip without modules, hence the max. Going from a chip with
  // two modules to one with one, 2 is not 1 and the extra page goes; the loop compares the modules
  // when the numbers agree.
  bool same = ccpBoxes_.size() == std::max<std::size_t>(modules.size(), 1);
  for (std::size_t n = 1; same && n < modules.size(); ++n)
    same = ccpBoxes_[n]->module().name == modules[n].name && ccpBoxes_[n]->module().mode == modules[n].mode;
  if (same) return;
  while (ccpBoxes_.size() > 1) {
    // The sheet is looked up first, since the box that leads to it is destroyed on the next line.
    // removeTab takes the page out of the tabs without deleting it, so the delete that follows is
    // needed.
    QWidget* sheet = ccpBoxes_.back()->GroupBoxCcp->parentWidget();
    ccpBoxes_.pop_back();
    TabControlPeripheriques->removeTab(TabControlPeripheriques->indexOf(sheet));
    delete sheet;
  }
  for (std::size_t n = 1; n < modules.size(); ++n) {
    // The name without its first three letters numbers the page: CCP2 gives TabSheetCcp2. A
    // module's name must have at least three characters, or substr throws.
    auto* sheet = named(new QWidget, ("TabSheetCcp" + std::string(modules[n].name.substr(3))).c_str());
    // Counted from Timer2's page, so the second module lands just after it, a third one after
    // that, and the following pages move along.
    TabControlPeripheriques->insertTab(TabControlPeripheriques->indexOf(TabSheetTimer2) + static_cast<int>(n),
                                       sheet, QString());
    ccpBoxes_.push_back(std::make_unique<CcpBox>(context_, modules[n], sheet, QRect(8, 4, 348, 348)));
    // A box made after a change of chip gets its words here, as the subscription goes on to
    // showResults and does not call applyItems.
    ccpBoxes_.back()->applyItems(context_.language);
  }
}

// A null msspBox_ stands for a chip without the peripheral, which is why its users test the
// pointer. When the old and the new chip agree on having it, the box is left alone with what it
// holds.
void TForm3bis::makeMsspBox() {
  const bool has = context_.project.chip().peripheral(Peripheral::Mssp) != nullptr;
  if (has == (msspBox_ != nullptr)) return;
  if (!has) {
    msspBox_.reset();
    return;
  }
  msspBox_ = std::make_unique<MsspBox>(context_, TabControlPeripheriques);
  msspBox_->applyItems(context_.language);
}

// Covers both halves of the page, which depend on each other: the comparator mode can hold the
// reference's output pin, and one mode has its own message when the reference is off.
void TForm3bis::showComparators() {
  const ProjectConfig& project = context_.project;
  const Chip& chip = project.chip();
  const int mode = project.setting(Setting::ComparatorMode);
  const std::string reference = referenceNames(chip).reference;
  const QStringList modes = texts(TextCatalogue::items(
      kWindow, "ComboCm" + std::string(chip.comparatorTexts), context_.language));
  // Runs at each change of a setting, so the list is rebuilt when a text differs and not
  // otherwise: clear() drops the selection, and the binding must then be refreshed to bring it
  // back.
  bool sameModes = ComboCm->count() == modes.size();
  for (int i = 0; sameModes && i < modes.size(); ++i) sameModes = ComboCm->itemText(i) == modes[i];
  if (!sameModes) {
    ComboCm->clear();
    ComboCm->addItems(modes);
    for (SettingBinding* binding : bindings_)
      if (binding->control() == ComboCm) binding->refresh();
  }
  // The key is made of Cm, the chip's suffix and the mode's digit, where a mode outside 0 to 7
  // reads as 7. On a chip without a suffix whose RA4 is not open-drain, mode 6 gives Cm6PushPull.
  LabelCmDescription->setText(
      filled("Cm" + std::string(chip.comparatorTexts) + std::to_string(mode >= 0 && mode <= 7 ? mode : 7) +
                 (mode == 6 && chip.comparatorTexts.empty() && !chip.openDrain(Field::TRISA_RA4) ? "PushPull"
                                                                                                 : ""),
             {reference}));
  // cisModes has one bit for each mode that uses CIS. With bits 1 and 2 set (6), mode 2 gives 6 >>
  // 2 = 1 and enables the box, mode 3 gives 0. The test for a negative mode comes first because
  // shifting by a negative number is undefined.
  CheckBoxCis->setEnabled(mode >= 0 && (chip.cisModes >> mode & 1) != 0);
  const bool on = project.setting(Setting::VrefOn) == 1;
  const bool output = project.setting(Setting::VrefOutput) == 1;
  // What holds the output's pin (a comparator mode, the ADC) refuses the
  // output there and is named; one already chosen (an opened file) can
  // still be taken back.
  const std::optional<PinClaim> holder = project.claimConflict(Setting::VrefOutput, 1);
  CheckBoxVroe->setEnabled(on && (!holder || output));
  QString why;
  if (holder) {
    why = filled("VrefPinTaken",
                 {project.chip().pinName(holder->direction),
                  TextCatalogue::text("Chip", holder->reason, TextKind::Caption, context_.language)});
  }
  LabelVroeNote->setText(why);
  CheckBoxVroe->setToolTip(why);
  CheckBoxVroe->setAccessibleDescription(why);
  const std::optional<double> vdd = readDecimal(windows1252Text(EditVdd), separatorOf(context_.language));
  if (!on) {
    // The mode that works with the reference gets a message of its own while the reference is off:
    // with a referenceMode of 2 the key is VrefOffForMode2.
    LabelVrefResult->setText(filled(
        mode == chip.referenceMode ? "VrefOffForMode" + std::to_string(chip.referenceMode) : "VrefOff",
        {reference}));
  } else if (!vdd || !inSupplyRange(project.chip(), *vdd)) {
    LabelVrefResult->setText(badVoltage());
  } else {
    // Within this block volts is a number and hides the function of that name above.
    const double volts =
        vrefOf(*vdd, project.setting(Setting::VrefLowRange) == 1, project.setting(Setting::Vr));
    LabelVrefResult->setText(filled("VrefResult", {reference, formatDecimal(volts, 3, context_.language),
                                                   formatDecimal(*vdd, 2, context_.language)}));
  }
}

// The page of a chip without an ADC is hidden and not removed, so its controls and bindings stay
// in place. The rest of the function relies on the chip's ADC data and is skipped there.
void TForm3bis::showAdc() {
  const ProjectConfig& project = context_.project;
  const Chip& chip = project.chip();
  TabControlPeripheriques->setTabVisible(TabControlPeripheriques->indexOf(TabSheetADC),
                                         chip.peripheral(Peripheral::Adc) != nullptr);
  if (!chip.peripheral(Peripheral::Adc)) return;
  // Has to come before the inputs are shown: on a change to the ANSEL layout it brings back all
  // eight boxes, and showAnselInputs then hides those the chip does not have.
  placeAdc(chip.pcfgSelect());
  showPcfgItems();
  const bool on = project.setting(Setting::AdcOn) == 1;
  // The AN boxes and the reference group are missing here because showAnselInputs enables them one
  // by one, according to what holds their pins.
  for (QWidget* control : {static_cast<QWidget*>(LabelAnsel), static_cast<QWidget*>(LabelAdcChannel),
                           static_cast<QWidget*>(ComboAdcChannel), static_cast<QWidget*>(LabelAdcClock),
                           static_cast<QWidget*>(ComboAdcClock), static_cast<QWidget*>(RadioGroupAdfm),
                           static_cast<QWidget*>(LabelPcfg), static_cast<QWidget*>(ListPcfg)})
    control->setEnabled(on);
  // False means that the ADC is off and the clock's line has been cleared, so it must not be
  // written again.
  if (!(chip.pcfgSelect() ? showPcfgInputs() : showAnselInputs())) return;
  showAdcClock();
}

// For chips where each input has its own bit in ANSEL. Returns whether the ADC is on, that is,
// whether the conversion clock is worth showing.
bool TForm3bis::showAnselInputs() {
  const ProjectConfig& project = context_.project;
  const Chip& chip = project.chip();
  const bool on = project.setting(Setting::AdcOn) == 1;
  const int ansel = project.setting(Setting::Ansel);
  // An input or a reference whose pin something else holds cannot be
  // chosen; one already chosen (an opened file) can still be taken back.
  for (int n = 0; n < static_cast<int>(CheckBoxAn.size()); ++n) {
    QCheckBox* box = CheckBoxAn[static_cast<std::size_t>(n)];
    box->setHidden(n >= static_cast<int>(chip.analogPins.size()));
    // The model is asked about the whole mask with this input added, not about the input alone:
    // with AN0 and AN2 chosen (5), the question for AN1 is 5 | 2 = 7.
    const std::optional<PinClaim> holder = project.claimConflict(Setting::Ansel, ansel | 1 << n);
    const bool chosen = (ansel >> n & 1) != 0;
    box->setEnabled(on && (chosen || !holder));
    // A reason is given for an input that is held and not chosen. Otherwise the text is empty,
    // which also wipes what an earlier state had left in the tool tip.
    const QString why =
        holder && !chosen ? toQString(claimText(project, *holder, context_.language)) : QString();
    box->setToolTip(why);
    box->setAccessibleDescription(why);
  }
  const int references = project.setting(Setting::AdcReferences);
  RadioGroupVcfg->setEnabled(on);
  // Each pair of references is tried on its own, as they claim different pins. The current one
  // stays enabled even in a conflict, so the group can show it.
  for (int value = 0; value < RadioGroupVcfg->count(); ++value)
    RadioGroupVcfg->button(value)->setEnabled(
        on && (value == references || !project.claimConflict(Setting::AdcReferences, value)));

  std::string inputs;
  // Lists the bits that are set: a mask of 5 gives AN0, AN2.
  for (std::size_t n = 0; n < chip.analogPins.size(); ++n)
    if (ansel >> n & 1) inputs += (inputs.empty() ? "" : ", ") + std::string("AN") + std::to_string(n);
  const std::string hexAnsel = hex2(ansel);
  if (!on) {
    LabelAnselValue->setText(filled("AdcOff", {hexAnsel}));
    LabelAdcTad->clear();
    return false;
  }
  QString note = filled(inputs.empty() ? "AdcNoInput" : "AdcInputs", {inputs, hexAnsel});
  const int channel = project.setting(Setting::AdcChannel);
  // The channel and the mask are separate settings, so the channel can point to a pin left
  // digital. The note says so and the choice is left to the user.
  if ((ansel >> channel & 1) == 0)
    note += QLatin1Char('\n') + filled("AdcChannelDigital", {"AN" + std::to_string(channel)});
  LabelAnselValue->setText(note);
  return true;
}

// The counterpart of showAnselInputs for chips where one PCFG code sets the inputs and the
// references together. The return value has the same meaning.
bool TForm3bis::showPcfgInputs() {
  const ProjectConfig& project = context_.project;
  const Chip& chip = project.chip();
  const bool on = project.setting(Setting::AdcOn) == 1;
  // A code whose pins something else holds cannot be chosen; the one
  // chosen (an opened file) stays selectable, to be taken back.
  const PcfgCode* chosen = projectPcfgCode(project);
  const std::vector<const PcfgCode*>& codes = pcfgBinding_->codes();
  // Row and code go by the same index, so the list and the binding's codes must be in the same
  // order. The loop stops at the shorter of the two.
  for (int row = 0; row < ListPcfg->count() && row < static_cast<int>(codes.size()); ++row) {
    const PcfgCode& code = *codes[static_cast<std::size_t>(row)];
    // A code makes two demands, its analog inputs and its reference pins, and either can meet a
    // conflict. The second is looked at when the first is free, so the tool tip names one holder.
    std::optional<PinClaim> holder = project.claimConflict(Setting::Ansel, chip.pcfgInputs(code));
    if (!holder) holder = project.claimConflict(Setting::AdcReferences, code.references());
    QListWidgetItem* item = ListPcfg->item(row);
    // The chosen code is recognised by its address, so projectPcfgCode and the binding must both
    // point to the chip's own codes and not to copies.
    const bool free = !holder || &code == chosen;
    item->setFlags(free ? item->flags() | Qt::ItemIsEnabled | Qt::ItemIsSelectable
                        : item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    // holder can be read here because a row that is not free has one.
    item->setToolTip(free ? QString() : toQString(claimText(project, *holder, context_.language)));
  }
  const int channel = project.setting(Setting::AdcChannel);
  if (!on) {
    // The result is used at once, so each chip that selects its inputs by PCFG must have a code
    // for pcfgCode(0, 0).
    LabelAnselValue->setText(filled("PcfgOff", {pcfgBits(chip.pcfgCode(0, 0)->code)}));
    LabelAdcTad->clear();
    return false;
  }
  QString note;
  // The project's inputs and references may form a combination that none of the chip's codes
  // gives; there is then no code to describe.
  if (!chosen) {
    note = text("PcfgNoCode");
  } else {
    const int inputs = chip.pcfgInputs(*chosen);
    std::string names;
    for (int n = 0; n < static_cast<int>(chip.analogPins.size()); ++n)
      if (inputs >> n & 1) names += (names.empty() ? "" : ", ") + std::string("AN") + std::to_string(n);
    note = names.empty() ? filled("PcfgNoInput", {pcfgBits(chosen->code)})
                         : filled("PcfgInputs", {pcfgBits(chosen->code), names});
    if ((inputs >> channel & 1) == 0)
      note += QLatin1Char('\n') + filled("PcfgChannelNotInput", {"AN" + std::to_string(channel)});
  }
  LabelAnselValue->setText(note);
  return true;
}

// The internal RC clock does not depend on the oscillator, so it is the one choice that can be
// shown without a frequency.
void TForm3bis::showAdcClock() {
  const int choice = context_.project.setting(Setting::AdcClock);
  if (fosc() <= 0 && choice != adcclock::InternalRc) {
    LabelAdcTad->setText(text("NeedsFrequency"));
    return;
  }
  const AdcClockResult clock = adcClock(fosc(), choice);
  // The source is named after the clock that adcClock returned, not after the choice passed in. A
  // divider of 8 reads 8 Tosc, which at 4 MHz makes a Tad of 2 microseconds.
  const std::string source =
      clock.clock == adcclock::InternalRc
          ? std::string(TextCatalogue::text(kWindow, "AdcRc", TextKind::Caption, context_.language))
          : std::to_string(adcDivider(clock.clock)) + " Tosc";
  LabelAdcTad->setText(filled(clock.longEnough ? "AdcTad" : "AdcTadShort",
                              {formatPeriod(clock.tad, context_.language), source}));
}

// Moves the page into or out of the tabs to match the chip. pspPage_ tells where the page is: set
// while outside, null while inside. When that already fits the chip, nothing is moved.
void TForm3bis::showPsp() {
  const ProjectConfig& project = context_.project;
  const bool has = project.chip().peripheral(Peripheral::Psp) != nullptr;
  QTabWidget* tabs = TabControlPeripheriques;
  if (has && pspPage_) {
    // addTab makes the page a child of the tab widget, so release() gives up ownership in the same
    // step; keeping it would delete the page twice.
    tabs->addTab(pspPage_.release(), QString());
  } else if (!has && !pspPage_) {
    tabs->removeTab(tabs->indexOf(TabSheetPSP));
    // removeTab leaves the page with a parent that would still delete it. The parent is cleared
    // first, then pspPage_ becomes the sole owner.
    TabSheetPSP->setParent(nullptr);
    pspPage_.reset(TabSheetPSP);
  }
  // Its texts are set here: a page out of the window takes none of the window's.
  if (has) tabs->setTabText(tabs->indexOf(TabSheetPSP), text("TabSheetPSP"));
  GroupBoxPsp->setTitle(text("GroupBoxPsp"));
  CheckBoxPspmode->setText(text("CheckBoxPspmode"));
  const bool on = project.setting(Setting::PspOn) == 1;
  // A pin another peripheral holds (AN5 to AN7 of the ADC) refuses the port;
  // one already on (an opened file) can still be turned off.
  const std::optional<PinClaim> holder = on ? std::nullopt : project.claimConflict(Setting::PspOn, 1);
  CheckBoxPspmode->setEnabled(on || !holder);
  const QString why =
      holder ? filled("PspPinTaken", {claimText(project, *holder, context_.language)}) : QString();
  CheckBoxPspmode->setToolTip(why);
  CheckBoxPspmode->setAccessibleDescription(why);
  // The note says who holds the pin when the port is refused, and otherwise describes the port as
  // on or off.
  LabelPspNote->setText(why.isEmpty() ? text(on ? "PspOn" : "PspOff") : why);
}

// Fills in the pins as this chip, with its present settings, has them. It must follow applyItems,
// whose Timer1 texts still have open places for the pins.
void TForm3bis::showPinNames() {
  const ProjectConfig& project = context_.project;
  const Chip& chip = project.chip();
  // "RB2" of a direction field: its port's letter and its bit.
  auto pinName = [&chip](std::optional<Field> direction) -> std::string {
    // The ports are searched for the bit that the field directs. No field, or one that is on no
    // port, gives the question mark below, so a text is never left with an empty place.
    if (direction)
      for (const Port& port : chip.ports)
        for (const PortBit& bit : port.bits)
          if (bit.direction == *direction) return "R" + std::string(port.letter) + std::to_string(bit.bit);
    return "?";
  };
  auto bitOf = [&chip](std::optional<Field> direction) {
    const PortBit* bit = direction ? chip.portBit(*direction) : nullptr;
    return bit ? bit->bit : 0;
  };
  const std::optional<Field> rx = project.peripheralPin(Peripheral::Usart, "RoleUsartRx");
  const std::optional<Field> tx = project.peripheralPin(Peripheral::Usart, "RoleUsartTx");
  const int high = std::max(bitOf(rx), bitOf(tx));
  const int low = std::min(bitOf(rx), bitOf(tx));
  // The pins' TRIS register: port B's on the 18-pin chips, port C's on the 16F87XA.
  std::string trisName = "TRISB";
  // The register is looked up for RX alone and stands for both pins in the text.
  for (const Port& port : chip.ports)
    for (const PortBit& bit : port.bits)
      if (rx && bit.direction == *rx) trisName = std::string(port.trisName);
  // Neighbouring bits are written as one range, others as two registers set equal: bits 7 and 6 of
  // TRISC read 7:6 in one pair of brackets, while bits 5 and 2 of TRISB are named one after the
  // other, the higher first.
  const std::string tris = high == low + 1
                               ? trisName + "<" + std::to_string(high) + ":" + std::to_string(low) + ">"
                               : trisName + "<" + std::to_string(high) + "> = " + trisName + "<" +
                                     std::to_string(low) + ">";
  LabelUsartPins->setText(filled("LabelUsartPins", {pinName(rx), pinName(tx), tris}));
  // After setText, as the new text has no joiners yet.
  keepSlashedNamesTogether(LabelUsartPins);

  // Timer1's clock pins as the chip has them: RB6/RB7 on the 18-pin chips, RC0/RC1 on the 16F87XA.
  if (const PeripheralRow* timer1 = chip.peripheral(Peripheral::Timer1)) {
    std::optional<Field> clockIn;
    std::optional<Field> crystalIn;
    // The first pin of each role is taken, and later ones with the same role are passed over.
    for (const PeripheralPin& pin : timer1->pins) {
      if (pin.role == "RoleT1cki" && !clockIn) clockIn = pin.direction;
      if (pin.role == "RoleT1osi" && !crystalIn) crystalIn = pin.direction;
    }
    // The buttons' texts are changed one by one and the group keeps its items, so the selection
    // stays and the binding needs no refresh.
    const std::vector<std::string_view> items = TextCatalogue::items(kWindow, "RadioGroupTimer1", context_.language);
    for (int i = 0; i < RadioGroupTimer1->count() && i < static_cast<int>(items.size()); ++i)
      RadioGroupTimer1->button(i)->setText(
          toQString(formatText(items[static_cast<std::size_t>(i)], {pinName(clockIn), pinName(crystalIn)})));
  }

  // CCP1's modes name its pin, which CCPMX moves on the 16F87 and 16F88.
  for (const std::unique_ptr<CcpBox>& box : ccpBoxes_)
    box->showPin(pinName(project.peripheralPin(box->module().peripheral, pwmRole(chip, box->module()))));

  if (!chip.peripheral(Peripheral::Adc)) return;
  // Stops at the chip's last analog pin; the boxes beyond it are hidden and keep their old text.
  for (std::size_t n = 0; n < CheckBoxAn.size() && n < chip.analogPins.size(); ++n)
    CheckBoxAn[n]->setText(QStringLiteral("AN%1 (%2)").arg(n).arg(toQString(pinName(chip.analogPins[n]))));
  const std::string plus = pinName(project.peripheralPin(Peripheral::Adc, "RoleVrefPlus"));
  const std::string minus = pinName(project.peripheralPin(Peripheral::Adc, "RoleVrefMinus"));
  const std::vector<std::string_view> references =
      TextCatalogue::items(kWindow, "RadioGroupVcfg", context_.language);
  QStringList items;
  for (std::string_view item : references) items.append(toQString(formatText(item, {plus, minus})));
  // The texts change when the pins or the language do. Setting them rebuilds the group, so its
  // binding must then show the project's value again.
  if (RadioGroupVcfg->items() != items) {
    RadioGroupVcfg->setItems(items);
    for (SettingBinding* binding : bindings_)
      if (binding->control() == RadioGroupVcfg) binding->refresh();
  }
}

// Arranges the ADC page for one of its two kinds of input selection: separate boxes or a list of
// codes. adcLayout_ keeps the kind last laid out, 1 for the codes and 0 for the boxes, so the
// redraw after each setting does not move anything without need.
void TForm3bis::placeAdc(bool pcfg) {
  if (adcLayout_ == (pcfg ? 1 : 0)) return;
  adcLayout_ = pcfg ? 1 : 0;
  LabelAnsel->setHidden(pcfg);
  for (QCheckBox* box : CheckBoxAn) box->setHidden(pcfg);
  RadioGroupVcfg->setHidden(pcfg);
  LabelPcfg->setHidden(!pcfg);
  ListPcfg->setHidden(!pcfg);
  if (!pcfg) {
    // The 16F88's page as it always was.
    GroupBoxAdcInputs->setTitle(QStringLiteral("ADCON0, ANSEL"));
    GroupBoxAdcInputs->setGeometry(8, 4, 330, 348);
    CheckBoxAdon->setGeometry(12, 24, 306, 24);
    LabelAdcChannel->setGeometry(12, 190, 190, 24);
    ComboAdcChannel->setGeometry(206, 190, 112, 24);
    LabelAnselValue->setGeometry(12, 222, 306, 118);
    GroupBoxAdcConversion->setGeometry(346, 4, 318, 348);
    LabelAdcClock->setGeometry(12, 24, 294, 20);
    ComboAdcClock->setGeometry(12, 46, 294, 24);
    LabelAdcTad->setGeometry(12, 74, 294, 40);
    RadioGroupAdfm->setGeometry(12, 118, 294, 66);
  } else {
    // The codes' items are long: the list takes the page's width, the
    // conversion its lower part.
    GroupBoxAdcInputs->setTitle(QStringLiteral("ADCON0, ADCON1 (PCFG3:PCFG0)"));
    GroupBoxAdcInputs->setGeometry(8, 4, 656, 240);
    CheckBoxAdon->setGeometry(12, 20, 306, 22);
    LabelPcfg->setGeometry(12, 44, 632, 18);
    ListPcfg->setGeometry(12, 64, 632, 110);
    LabelAdcChannel->setGeometry(12, 178, 190, 24);
    ComboAdcChannel->setGeometry(206, 178, 112, 24);
    LabelAnselValue->setGeometry(12, 204, 632, 32);
    // The two boxes now lie one above the other: the inputs end at 4 + 240 = 244, and the
    // conversion runs from 248 to 352, the same bottom edge as in the layout side by side.
    GroupBoxAdcConversion->setGeometry(8, 248, 656, 104);
    LabelAdcClock->setGeometry(12, 18, 300, 18);
    ComboAdcClock->setGeometry(12, 38, 300, 24);
    LabelAdcTad->setGeometry(12, 64, 300, 36);
    RadioGroupAdfm->setGeometry(330, 14, 314, 66);
  }
  // Other controls are visible now and some have moved, so the order for Tab has to be made again.
  orderTabStops();
}

// Offers the channels the chip can convert and, on a chip with PCFG, the list of its codes.
// showAdc calls it before showPcfgInputs, which enables the rows made here.
void TForm3bis::showPcfgItems() {
  const ProjectConfig& project = context_.project;
  const Chip& chip = project.chip();
  // The channels offered: every one of ANSEL's, or the inputs the PCFG
  // code makes (while no code matches, those chosen).
  QStringList channels;
  std::vector<int> values;
  // Without PCFG the mask has a bit set for each analog pin: seven pins give (1 << 7) - 1 = 127.
  // With PCFG the project's chosen inputs are the mask.
  const int inputs = chip.pcfgSelect() ? project.setting(Setting::Ansel) : (1 << chip.analogPins.size()) - 1;
  for (std::size_t n = 0; n < chip.analogPins.size(); ++n) {
    if ((inputs >> n & 1) == 0) continue;
    channels << QStringLiteral("AN%1 (%2)").arg(n).arg(toQString(chip.pinName(chip.analogPins[n])));
    // Keeps the channel behind each row, since rows and channels part when an input is left out:
    // inputs 0, 1 and 3 make three rows, and the third (row 2) stands for channel 3.
    values.push_back(static_cast<int>(n));
  }
  QStringList shown;
  for (int i = 0; i < ComboAdcChannel->count(); ++i) shown << ComboAdcChannel->itemText(i);
  // The new items come first and their channels after, so the binding matches its values with the
  // rows now in the list.
  if (shown != channels) {
    ComboAdcChannel->clear();
    ComboAdcChannel->addItems(channels);
    // On the 16F88 the items are the channels 0 to 6 themselves.
    channelBinding_->setItemValues(chip.pcfgSelect() ? values : std::vector<int>{});
  }
  if (!chip.pcfgSelect()) return;
  const std::vector<const PcfgCode*> codes = distinctPcfgCodes(chip);
  QStringList items;
  for (const PcfgCode* code : codes) items << toQString(pcfgCodeText(chip, *code, context_.language));
  QStringList listed;
  for (int i = 0; i < ListPcfg->count(); ++i) listed << ListPcfg->item(i)->text();
  // The codes are compared as well as the texts: two chips may describe their codes in the same
  // words, and the binding must not go on pointing to those of the former chip.
  if (listed != items || pcfgBinding_->codes() != codes) {
    ListPcfg->clear();
    ListPcfg->addItems(items);
    pcfgBinding_->setCodes(codes);
  }
  LabelPcfg->setText(text("LabelPcfg"));
  ListPcfg->setAccessibleName(LabelPcfg->text());
  // Where the chip lacks AN5 to AN7, an item leads with every code of its pins.
  const QString merged = chip.analogPins.size() < 8 ? filled("PcfgMerged", {chip.name}) : QString();
  ListPcfg->setToolTip(merged);
  ListPcfg->setAccessibleDescription(merged);
}

void TForm3bis::showReferenceNames() {
  const ReferenceNames names = referenceNames(context_.project.chip());
  // The order is that of the numbered places in the catalogue's texts, the same for each text
  // filled below. The views point into names, which must therefore live as long as they are used.
  const std::initializer_list<std::string_view> values{names.reference, names.reg, names.bits, names.pin};
  TabControlPeripheriques->setTabText(TabControlPeripheriques->indexOf(TabSheetComparateurs),
                                      filled("TabSheetComparateurs", values));
  GroupBoxVrcon->setTitle(filled("GroupBoxVrcon", values));
  CheckBoxVren->setText(filled("CheckBoxVren", values));
  CheckBoxVroe->setText(filled("CheckBoxVroe", values));
  RadioGroupVrr->setTitle(filled("RadioGroupVrr", values));
  QStringList ranges;
  for (std::string_view item : TextCatalogue::items(kWindow, "RadioGroupVrr", context_.language))
    ranges.append(toQString(formatText(item, values)));
  if (RadioGroupVrr->items() != ranges) {
    RadioGroupVrr->setItems(ranges);
    for (SettingBinding* binding : bindings_)
      if (binding->control() == RadioGroupVrr) binding->refresh();
  }
  // The spin box is named by its label, as the page's other fields.
  LabelVr->setText(toQString(names.bits + "3:" + names.bits + "0 :"));
  // Set again here because applyItems took the names from the labels before this text was written.
  SpinVr->setAccessibleName(LabelVr->text());
}

void TForm3bis::showCcpNames() {
  // Each page names its module: "Timer2 / CCP1"; the next ones, without
  // Timer2's settings, "CCP2", which leaves room for every tab of the 16F877A.
  for (const std::unique_ptr<CcpBox>& box : ccpBoxes_) {
    box->showNames();
    // The first box is told by its slot in the vector. Its tab bears Timer2's name too, and the
    // page is found through the box's parent, whatever place it has among the tabs.
    TabControlPeripheriques->setTabText(
        TabControlPeripheriques->indexOf(box->GroupBoxCcp->parentWidget()),
        filled(&box == &ccpBoxes_.front() ? "TabSheetTimer2" : "TabSheetCcp", {box->module().name}));
  }
}

// Finds a prescaler and a start value for the period typed and writes them to the project. The
// mode is left as it is.
void TForm3bis::ButtonTimer1CalcClick() {
  const std::optional<double> wanted = parsePeriod(windows1252Text(EditTimer1Period));
  const double clock = timer1Clock();
  const int mode = context_.project.setting(Setting::Timer1Mode);
  if (clock <= 0) {
    LabelTimer1Result->setText(mode == timer1::Internal ? text("NeedsFrequency") : text("Timer1NeedsClock"));
    return;
  }
  const std::optional<Timer1Result> result = wanted ? timer1Period(clock, *wanted) : std::nullopt;
  // Two failures end here, and wanted tells them apart: without it the text was no period, with it
  // the timer cannot reach that period from this clock.
  if (!result) {
    LabelTimer1Result->setText(text(wanted ? "OutOfReach" : "BadPeriod"));
    return;
  }
  ProjectConfig& project = context_.project;
  // The two values give the period only as a pair: the new prescaler with the old start would
  // overflow at another time, so they go to the project as one change.
  project.changeTogether([&] {
    project.setSetting(Setting::Timer1Prescaler, result->prescaler);
    project.setSetting(Setting::Timer1Start, result->start);
  });
  // Sets what the rounded settings give beside what was asked for, with the error. wanted can be
  // read here, as there is no result without it.
  LabelTimer1Result->setText(filled(
      "Obtained", {formatPeriod(result->period, context_.language), formatPeriod(*wanted, context_.language),
                   formatError(result->error, context_.language)}));
}

// Works like Timer1's calculator, but always from the oscillator's frequency. It sets the two
// scalers and PR2 and does not switch the timer on.
void TForm3bis::ButtonTimer2CalcClick() {
  const std::optional<double> wanted = parsePeriod(windows1252Text(EditTimer2Period));
  if (fosc() <= 0) {
    LabelTimer2Result->setText(text("NeedsFrequency"));
    return;
  }
  const std::optional<Timer2Result> result = wanted ? timer2Period(fosc(), *wanted) : std::nullopt;
  if (!result) {
    LabelTimer2Result->setText(text(wanted ? "OutOfReach" : "BadPeriod"));
    return;
  }
  ProjectConfig& project = context_.project;
  // The period is the product of these three, so they are handed over together and no display
  // mixes new values with old ones.
  project.changeTogether([&] {
    project.setSetting(Setting::Timer2Prescaler, result->prescaler);
    project.setSetting(Setting::Timer2Postscaler, result->postscaler);
    project.setSetting(Setting::Pr2, result->pr2);
  });
  LabelTimer2Result->setText(filled(
      "Obtained", {formatPeriod(result->period, context_.language), formatPeriod(*wanted, context_.language),
                   formatError(result->error, context_.language)}));
}

// Finds the range and the step nearest to the voltage typed. Unlike the timers' calculators it
// also switches its peripheral on.
void TForm3bis::ButtonVrefCalcClick() {
  const char separator = separatorOf(context_.language);
  const std::optional<double> wanted = readDecimal(windows1252Text(EditVref), separator);
  const std::optional<double> vdd = readDecimal(windows1252Text(EditVdd), separator);
  // Both numbers are tested before use, and VDD has to be within the chip's supply range. A
  // voltage above what the reference can give is not refused here: vref returns a setting in any
  // case, and the result line then shows the voltage obtained.
  if (!wanted || *wanted < 0 || !vdd || !inSupplyRange(context_.project.chip(), *vdd)) {
    LabelVrefResult->setText(badVoltage());
    return;
  }
  const VrefResult result = vref(*wanted, *vdd);
  ProjectConfig& project = context_.project;
  project.changeTogether([&] {
    project.setSetting(Setting::VrefOn, 1);
    project.setSetting(Setting::VrefLowRange, result.lowRange ? 1 : 0);
    project.setSetting(Setting::Vr, result.vr);
  });
  // Called directly too: if the settings already had these values, there may be no change to
  // announce, and the line could still show the message about a bad voltage.
  showComparators();
}

}  // namespace tavrune
