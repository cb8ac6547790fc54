/*
 * Builds the controls of one capture/compare/PWM module and keeps them in step with the project's
 * settings. The constructor creates the widgets without captions and binds the mode and value
 * controls; applyItems, then showPin and showNames, supply the words. showResults reads the
 * settings and derives from them what is enabled, the note and the PWM readout. calculate goes the
 * other way, from typed frequency and duty to settings, and ends in showResults so that the
 * display reflects what was stored. Timer2's prescaler and period belong to every module in PWM
 * mode, so both methods also look at the chip's other modules.
 */
#include "steps/ccpbox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "catalogue/textcatalogue.h"
#include "rules/cyclecalculator.h"
#include "rules/peripheralcalculators.h"
#include "steps/settingbinding.h"
#include "steps/stepcontrols.h"
#include "widgets/text1252.h"

namespace tavrune {

namespace {

// The box's texts are the step's, under the first module's names.
constexpr std::string_view kWindow = "Form3bis";

// The decimal separator calculate expects in the typed numbers: "2,5" in French, "2.5" otherwise.
char separatorOf(UiLanguage language) { return language == UiLanguage::French ? ',' : '.'; }

// "1" of "CCP1".
std::string numberOf(std::string_view name) {
  // Walks back over the trailing digits only, so a name without any gives an empty string.
  std::size_t start = name.size();
  while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
  return std::string(name.substr(start));
}

QLabel* placedLabel(QWidget* parent, const std::string& name, QRect place) {
  auto* label = named(new QLabel(parent), name.c_str());
  label->setGeometry(place);
  return label;
}

QString filled(std::string_view key, std::initializer_list<std::string_view> values, UiLanguage language) {
  return toQString(formatText(TextCatalogue::text(kWindow, key, TextKind::Caption, language), values));
}

// What the texts name: the module, its control register, its value
// register pair ("CCP1", "CCP1CON", "CCPR1").
struct CcpNames {
  std::string name;
  std::string control;
  std::string value;
};

CcpNames ccpNames(const CcpModule& m) {
  // Dropping the last letter of the low register's name leaves the pair's: "CCPR1L" gives "CCPR1".
  const std::string low(m.low);
  return {std::string(m.name), std::string(m.control), low.substr(0, low.size() - 1)};
}

}  // namespace

// The widgets belong to their Qt parents, not to this object. The click and Return handlers
// capture this, so the box must stay at the same address for as long as its group box can emit
// signals.
CcpBox::CcpBox(AppContext& context, const CcpModule& module, QWidget* parent, QRect place)
    : context_(context), module_(module) {
  ProjectConfig& project = context_.project;
  const std::string n = numberOf(module.name);
  // CCP1's PWM controls were named before there was a second module.
  const std::string pwm = "Pwm" + (n == "1" ? std::string() : n);
  GroupBoxCcp = named(new QGroupBox(parent), ("GroupBoxCcp" + n).c_str());
  GroupBoxCcp->setGeometry(place);
  LabelCcpMode = placedLabel(GroupBoxCcp, "LabelCcp" + n + "Mode", QRect(12, 24, 324, 20));
  ComboCcp = named(new QComboBox(GroupBoxCcp), ("ComboCcp" + n).c_str());
  ComboCcp->setGeometry(12, 46, 324, 24);
  bindings_.push_back(new SettingBinding(project, module.mode, ComboCcp));
  LabelCcpMode->setBuddy(ComboCcp);
  LabelCcpr = placedLabel(GroupBoxCcp, "LabelCcpr" + n, QRect(12, 78, 220, 24));
  // The full 16 bits of a compare value; a PWM duty count uses only 10 of them.
  SpinCcpr = registerSpin(GroupBoxCcp, ("SpinCcpr" + n).c_str(), QRect(236, 78, 100, 24), 0xFFFF, true);
  bindings_.push_back(new SettingBinding(project, module.value, SpinCcpr));
  LabelCcpr->setBuddy(SpinCcpr);
  LabelCcpNote = placedNote(GroupBoxCcp, ("LabelCcp" + n + "Note").c_str(), QRect(12, 108, 324, 60));
  LabelPwmFrequency = placedLabel(GroupBoxCcp, "Label" + pwm + "Frequency", QRect(12, 172, 218, 24));
  EditPwmFrequency = guardedEdit(GroupBoxCcp, ("Edit" + pwm + "Frequency").c_str(), QRect(236, 172, 100, 24));
  LabelPwmFrequency->setBuddy(EditPwmFrequency);
  LabelPwmDuty = placedLabel(GroupBoxCcp, "Label" + pwm + "Duty", QRect(12, 202, 218, 24));
  EditPwmDuty = guardedEdit(GroupBoxCcp, ("Edit" + pwm + "Duty").c_str(), QRect(236, 202, 100, 24));
  LabelPwmDuty->setBuddy(EditPwmDuty);
  ButtonPwmCalc = named(new QPushButton(GroupBoxCcp), ("Button" + pwm + "Calc").c_str());
  ButtonPwmCalc->setGeometry(206, 232, 130, 28);
  LabelPwmResult = placedNote(GroupBoxCcp, ("Label" + pwm + "Result").c_str(), QRect(12, 266, 324, 74));
  QObject::connect(ButtonPwmCalc, &QPushButton::clicked, GroupBoxCcp, [this] { calculate(); });
  QObject::connect(EditPwmFrequency, &QLineEdit::returnPressed, GroupBoxCcp, [this] { calculate(); });
  QObject::connect(EditPwmDuty, &QLineEdit::returnPressed, GroupBoxCcp, [this] { calculate(); });
}

QString CcpBox::text(std::string_view key) const {
  return toQString(TextCatalogue::text(kWindow, key, TextKind::Caption, context_.language));
}

double CcpBox::fosc() const { return context_.project.setting(Setting::Frequency); }

// The fixed captions come through text(), which reads context_.language, so that must already
// equal the language passed here. The items are set as the catalogue holds them, so showPin has to
// follow to put the pin in.
void CcpBox::applyItems(UiLanguage language) {
  // Only the words change: the mode is an integer, kept whatever the language.
  QStringList items;
  for (std::string_view item : TextCatalogue::items(kWindow, "ComboCcp1", language))
    items.append(toQString(item));
  // Renaming items in place keeps the current selection, whereas clear() loses it; the latter is
  // needed only when the count differs, as on the first call.
  if (ComboCcp->count() == items.size()) {
    for (int i = 0; i < items.size(); ++i) ComboCcp->setItemText(i, items[i]);
  } else {
    ComboCcp->clear();
    ComboCcp->addItems(items);
  }
  LabelPwmFrequency->setText(text("LabelPwmFrequency"));
  LabelPwmDuty->setText(text("LabelPwmDuty"));
  ButtonPwmCalc->setText(text("ButtonPwmCalc"));
  // Must come after the items exist, since a combo box cannot select a mode it does not list yet.
  for (SettingBinding* binding : bindings_) binding->refresh();
}

void CcpBox::showPin(const std::string& pin) {
  // Starts from the catalogue's texts rather than the ones on show, so a second call with another
  // pin still finds the place to fill.
  const std::vector<std::string_view> modes = TextCatalogue::items(kWindow, "ComboCcp1", context_.language);
  for (int i = 0; i < ComboCcp->count() && i < static_cast<int>(modes.size()); ++i)
    ComboCcp->setItemText(i, toQString(formatText(modes[static_cast<std::size_t>(i)], {pin})));
}

void CcpBox::showNames() {
  const CcpNames names = ccpNames(module_);
  // These are views into names, which therefore has to outlive every use of values.
  const std::initializer_list<std::string_view> values{names.name, names.control, names.value};
  GroupBoxCcp->setTitle(toQString(names.name + " (" + names.control + ", " + names.value + ")"));
  LabelCcpMode->setText(filled("LabelCcp1Mode", values, context_.language));
  LabelCcpr->setText(filled("LabelCcpr1", values, context_.language));
  // Copied from the labels, so the label texts have to be set first.
  ComboCcp->setAccessibleName(LabelCcpMode->text());
  SpinCcpr->setAccessibleName(LabelCcpr->text());
}

void CcpBox::showResults() {
  const ProjectConfig& project = context_.project;
  const UiLanguage language = context_.language;
  const int mode = project.setting(module_.mode);
  // Relies on the compare modes having consecutive values from CompareSet to CompareSpecialEvent.
  const bool compare = mode >= ccp1::CompareSet && mode <= ccp1::CompareSpecialEvent;
  const bool pwmMode = mode == ccp1::Pwm;
  SpinCcpr->setEnabled(compare);
  LabelCcpr->setEnabled(compare);
  for (QWidget* control : {static_cast<QWidget*>(EditPwmFrequency), static_cast<QWidget*>(EditPwmDuty),
                           static_cast<QWidget*>(ButtonPwmCalc), static_cast<QWidget*>(LabelPwmFrequency),
                           static_cast<QWidget*>(LabelPwmDuty)})
    control->setEnabled(pwmMode);
  // Capture and compare count with Timer1, which must run in step with the chip.
  const bool needsTimer1 = mode != ccp1::Off && !pwmMode;
  LabelCcpNote->setText(needsTimer1 && !timer1SuitsCcp(project) ? text("Ccp1NeedsTimer1") : QString());
  if (!pwmMode) {
    LabelPwmResult->clear();
    return;
  }
  // Without a clock frequency the divisions and the logarithm below would have no meaning.
  if (fosc() <= 0) {
    LabelPwmResult->setText(text("NeedsFrequency"));
    return;
  }
  const int prescaler = project.setting(Setting::Timer2Prescaler);
  const int pr2 = project.setting(Setting::Pr2);
  const int duty = project.setting(module_.value);
  const double frequency = pwmFrequencyOf(fosc(), prescaler, pr2);
  // The duty in clock periods over the period's: 10 bits against 4 (PR2 + 1).
  const double dutyPercent = 100.0 * duty / (4.0 * (pr2 + 1));
  // The number of duty steps in one period, as bits. At 4 MHz, prescale 1 and PR2 = 249 the PWM
  // runs at 4 kHz, so a period has 1000 steps, about 10.0 bits; a duty count of 500 is then 50 %.
  const double resolution = std::log2(fosc() / (frequency * timer2Prescale(prescaler)));
  const CcpNames names = ccpNames(module_);
  QString result =
      filled("PwmResult",
             {formatFrequency(frequency, language), formatDecimal(dutyPercent, 1, language) + " %",
              std::to_string(duty), formatDecimal(resolution, 1, language), names.value, names.control},
             language);
  // The other modules' PWMs run on the same Timer2: same period, their own duty.
  for (const CcpModule& other : project.chip().ccpModules) {
    // A module is recognised by its mode setting, which leaves out this box's own.
    if (other.mode == module_.mode || project.setting(other.mode) != ccp1::Pwm) continue;
    const double otherPercent = 100.0 * project.setting(other.value) / (4.0 * (pr2 + 1));
    result += QLatin1Char('\n') + filled("PwmSharedPeriod",
                                         {other.name, formatDecimal(otherPercent, 1, language) + " %"}, language);
  }
  LabelPwmResult->setText(result);
}

void CcpBox::calculate() {
  const char separator = separatorOf(context_.language);
  // A text that is not a number gives no value and is reported below, after the clock check: first
  // the duty, then the frequency.
  const std::optional<double> frequency = readDecimal(windows1252Text(EditPwmFrequency), separator);
  const std::optional<double> duty = readDecimal(windows1252Text(EditPwmDuty), separator);
  if (fosc() <= 0) {
    LabelPwmResult->setText(text("NeedsFrequency"));
    return;
  }
  if (!duty || *duty < 0 || *duty > 100) {
    LabelPwmResult->setText(text("PwmBadDuty"));
    return;
  }
  // A missing, zero or negative frequency and one that pwm() finds no settings for end in the same
  // message, with the project unchanged.
  const std::optional<PwmResult> result =
      frequency && *frequency > 0 ? pwm(fosc(), *frequency, *duty) : std::nullopt;
  if (!result) {
    LabelPwmResult->setText(text("PwmBadFrequency"));
    return;
  }
  ProjectConfig& project = context_.project;
  // Read before PR2 is overwritten, because the other modules' counts are scaled from the old
  // period to the new one.
  const int oldPeriod = project.setting(Setting::Pr2) + 1;
  project.changeTogether([&] {
    // The other PWMs share the new period: each keeps its duty cycle, not its count.
    for (const CcpModule& other : project.chip().ccpModules) {
      if (other.mode == module_.mode || project.setting(other.mode) != ccp1::Pwm) continue;
      // With PR2 going from 249 to 124, a count of 500 becomes 500 * 125 / 250 = 250, still 50 %.
      // The prescaler plays no part, as it stretches duty and period alike.
      const long kept = std::lround(static_cast<double>(project.setting(other.value)) * (result->pr2 + 1) / oldPeriod);
      // Growing the period can push a count past 10 bits: 1023 at PR2 = 249 would become 1048 at
      // PR2 = 255, so it stops at 1023.
      project.setSetting(other.value, static_cast<int>(std::min<long>(kept, 1023)));
    }
    project.setSetting(Setting::Timer2Prescaler, result->prescaler);
    project.setSetting(Setting::Pr2, result->pr2);
    project.setSetting(module_.value, result->duty);
  });
  // Rereads the settings, so the readout gives the frequency and duty really obtained after
  // rounding, not the typed ones, and replaces any earlier error text.
  showResults();
}

}  // namespace tavrune
