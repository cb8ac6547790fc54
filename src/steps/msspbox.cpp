/*
 * Builds the MSSP page inside a given tab widget and takes it out again on destruction. The mode
 * and the SPI check boxes are tied to the project by SettingBindings, while the I2C rate is
 * checked and stored by onRateTyped, which leaves a refusal in rateRefused_ for showI2c to read.
 * The constructor leaves the mode list and the captions empty, so applyItems must run before the
 * page is usable. Nothing here subscribes to the project directly: showResults has to be called to
 * bring the SPI, I2C and pin texts up to date after a change.
 */
#include "steps/msspbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "catalogue/textcatalogue.h"
#include "pinout/pinout.h"
#include "rules/peripheralcalculators.h"
#include "steps/settingbinding.h"
#include "steps/stepcontrols.h"
#include "widgets/text1252.h"
#include "widgets/textvalidator.h"

namespace tavrune {

namespace {

// The page's texts are the step's.
constexpr std::string_view kWindow = "Form3bis";

// The lowest rate typed: SSPADD's reach at the slowest clock is far above it.
constexpr int kLowestRate = 1;

// Relies on the master modes having consecutive values from SpiMaster4 to SpiMasterTimer2; a mode
// numbered in between would count as a master.
bool spiMaster(int mode) { return mode >= sspmode::SpiMaster4 && mode <= sspmode::SpiMasterTimer2; }
bool spiSlave(int mode) { return mode == sspmode::SpiSlaveSs || mode == sspmode::SpiSlave; }

QLabel* placedLabel(QWidget* parent, const char* name, QRect place) {
  auto* label = named(new QLabel(parent), name);
  label->setGeometry(place);
  return label;
}

}  // namespace

MsspBox::MsspBox(AppContext& context, QTabWidget* tabs) : context_(context), tabs_(tabs) {
  ProjectConfig& project = context_.project;
  // Makes a check box together with its binding, and records the binding so that applyItems can
  // refresh it.
  auto check = [&](QWidget* parent, const char* name, QRect place, Setting setting) {
    auto* box = named(new QCheckBox(parent), name);
    box->setGeometry(place);
    bindings_.push_back(new SettingBinding(project, setting, box));
    return box;
  };
  // Made without a parent because addTab gives the page one.
  TabSheetMSSP = named(new QWidget, "TabSheetMSSP");
  tabs_->addTab(TabSheetMSSP, QString());

  LabelSspMode = placedLabel(TabSheetMSSP, "LabelSspMode", QRect(8, 6, 328, 20));
  ComboSspMode = named(new QComboBox(TabSheetMSSP), "ComboSspMode");
  ComboSspMode->setGeometry(8, 28, 328, 24);
  bindings_.push_back(new SettingBinding(project, Setting::SspMode, ComboSspMode));
  LabelSspMode->setBuddy(ComboSspMode);
  LabelSspPins = placedNote(TabSheetMSSP, "LabelSspPins", QRect(8, 58, 328, 142));

  GroupBoxSpi = named(new QGroupBox(TabSheetMSSP), "GroupBoxSpi");
  GroupBoxSpi->setGeometry(8, 204, 328, 148);
  CheckBoxCkp = check(GroupBoxSpi, "CheckBoxCkp", QRect(12, 24, 304, 24), Setting::SspCkp);
  CheckBoxCke = check(GroupBoxSpi, "CheckBoxCke", QRect(12, 50, 304, 24), Setting::SspCke);
  CheckBoxSmp = check(GroupBoxSpi, "CheckBoxSmp", QRect(12, 76, 304, 24), Setting::SspSmp);
  LabelSpiRate = placedNote(GroupBoxSpi, "LabelSpiRate", QRect(12, 104, 304, 38));

  GroupBoxI2c = named(new QGroupBox(TabSheetMSSP), "GroupBoxI2c");
  GroupBoxI2c->setGeometry(344, 4, 320, 348);
  LabelI2cRate = placedLabel(GroupBoxI2c, "LabelI2cRate", QRect(12, 28, 176, 24));
  ComboI2cRate = named(new QComboBox(GroupBoxI2c), "ComboI2cRate");
  ComboI2cRate->setGeometry(192, 28, 116, 24);
  ComboI2cRate->setEditable(true);
  // Keeps the list to the two presets: Return on another rate does not add it as an item.
  ComboI2cRate->setInsertPolicy(QComboBox::NoInsert);
  for (const int rate : {kI2cStandard, kI2cFast}) ComboI2cRate->addItem(QString::number(rate));
  // The lower bound lets 0 be typed; onRateTyped refuses it and showI2c then says so, instead of
  // the key being ignored.
  ComboI2cRate->lineEdit()->setValidator(
      new QIntValidator(0, settingInfo(Setting::SspBitRate).max, ComboI2cRate));
  ComboI2cRate->lineEdit()->setObjectName(QStringLiteral("EditI2cRate"));
  // Kept as a member because showI2c writes the field through the guard.
  rateGuard_ = new EditTextGuard(ComboI2cRate->lineEdit());
  // The page is the context object, so both connections end when the destructor deletes it and the
  // captured this is not used afterwards.
  QObject::connect(rateGuard_, &EditTextGuard::textTaken, TabSheetMSSP,
                   [this](const QString& typed) { onRateTyped(typed); });
  // A preset picked from the list is typed text as well.
  QObject::connect(ComboI2cRate, &QComboBox::activated, TabSheetMSSP,
                   [this](int item) { onRateTyped(ComboI2cRate->itemText(item)); });
  LabelI2cRate->setBuddy(ComboI2cRate);
  LabelI2cResult = placedNote(GroupBoxI2c, "LabelI2cResult", QRect(12, 60, 296, 64));
  QFont bold = LabelI2cResult->font();
  bold.setBold(true);
  LabelI2cResult->setFont(bold);
  LabelI2cNote = placedNote(GroupBoxI2c, "LabelI2cNote", QRect(12, 128, 296, 120));
}

MsspBox::~MsspBox() {
  // removeTab takes the page out without deleting it, hence the delete that follows; the controls
  // go with the page as its children. The index is looked up now because tabs can have shifted
  // since addTab.
  tabs_->removeTab(tabs_->indexOf(TabSheetMSSP));
  delete TabSheetMSSP;
}

QString MsspBox::text(std::string_view key) const {
  return toQString(TextCatalogue::text(kWindow, key, TextKind::Caption, context_.language));
}

// The result is a string of its own, so the views need to last only for the call and may point to
// temporaries.
QString MsspBox::filled(std::string_view key, std::initializer_list<std::string_view> values) const {
  return toQString(
      formatText(TextCatalogue::text(kWindow, key, TextKind::Caption, context_.language), values));
}

void MsspBox::applyItems(UiLanguage language) {
  QStringList items;
  for (std::string_view item : TextCatalogue::items(kWindow, "ComboSspMode", language))
    items.append(toQString(item));
  // Only the words change: the mode is an integer, kept whatever the language.
  if (ComboSspMode->count() == items.size()) {
    // Renaming in place keeps the current item, which clearing the list would lose.
    for (int i = 0; i < items.size(); ++i) ComboSspMode->setItemText(i, items[i]);
  } else {
    // Taken on the first run, when the list is still empty.
    ComboSspMode->clear();
    ComboSspMode->addItems(items);
  }
  auto caption = [language](std::string_view key) {
    return toQString(TextCatalogue::text(kWindow, key, TextKind::Caption, language));
  };
  tabs_->setTabText(tabs_->indexOf(TabSheetMSSP), caption("TabSheetMSSP"));
  // The object names double as catalogue keys. findChildren goes down through the group boxes and
  // also returns Qt's inner widgets, so controls without a name or without a caption are passed
  // over.
  for (QWidget* control : TabSheetMSSP->findChildren<QWidget*>()) {
    const QString key = control->objectName();
    if (key.isEmpty()) continue;
    const QString words = caption(key.toStdString());
    if (words.isEmpty()) continue;
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(words);
    if (auto* box = qobject_cast<QCheckBox*>(control)) box->setText(words);
    if (auto* group = qobject_cast<QGroupBox*>(control)) group->setTitle(words);
  }
  // A field by its label, as the step's other fields; the editable list's
  // field, where the focus is, too.
  for (QLabel* label : {LabelSspMode, LabelI2cRate}) label->buddy()->setAccessibleName(label->text());
  ComboI2cRate->lineEdit()->setAccessibleName(LabelI2cRate->text());
  // Comes last because a mode can be selected only once its item is in the list.
  for (SettingBinding* binding : bindings_) binding->refresh();
}

void MsspBox::onRateTyped(const QString& typed) {
  bool ok = false;
  const int rate = typed.toInt(&ok);
  ProjectConfig& project = context_.project;
  // Refused when the text is no integer (empty included), is below the lowest rate, or setSetting
  // returns false. setSetting is skipped for the rate already held: with 100000 stored, typing 0
  // is refused and leaves 100000 in the project, and typing 100000 again clears the refusal
  // without storing anything.
  rateRefused_ =
      !ok || rate < kLowestRate ||
      (project.setting(Setting::SspBitRate) != rate && !project.setSetting(Setting::SspBitRate, rate));
  showI2c();
}

void MsspBox::showResults() {
  showSpi();
  showI2c();
  showPins();
}

void MsspBox::showSpi() {
  const ProjectConfig& project = context_.project;
  const int mode = project.setting(Setting::SspMode);
  const bool spi = spiMaster(mode) || spiSlave(mode);
  GroupBoxSpi->setEnabled(spi);
  // A slave must keep SMP at 0.
  CheckBoxSmp->setEnabled(spiMaster(mode));
  const double fosc = project.setting(Setting::Frequency);
  // The order of the cases matters. A slave's clock comes from outside, so it needs no frequency;
  // a stopped Timer2 is reported before a missing frequency; the calculation is reached only by a
  // master mode with a known frequency.
  if (spiSlave(mode)) {
    // "?" stands in when no pin is found for the role.
    const std::optional<Field> sck = project.peripheralPin(Peripheral::Mssp, "RoleSckIn");
    LabelSpiRate->setText(
        filled("SpiSlaveClock", {sck ? project.chip().pinName(*sck) : "?"}) +
        (project.setting(Setting::SspSmp) ? QLatin1Char(' ') + text("SpiSlaveSmp") : QString()));
  } else if (!spiMaster(mode)) {
    LabelSpiRate->clear();
  } else if (mode == sspmode::SpiMasterTimer2 && project.setting(Setting::Timer2On) == 0) {
    LabelSpiRate->setText(text("SpiTimer2Off"));
  } else if (fosc <= 0) {
    LabelSpiRate->setText(text("NeedsFrequency"));
  } else {
    const double rate =
        spiClockOf(fosc, mode, project.setting(Setting::Timer2Prescaler), project.setting(Setting::Pr2));
    // Indexed by the mode itself, so the master modes must be numbered 1 to 4 in this order. The
    // spiMaster test above keeps other modes out.
    static constexpr std::string_view kClocks[] = {"", "Fosc/4", "Fosc/16", "Fosc/64", "TMR2/2"};
    // A whole rate is shown without decimals: 4 MHz / 64 is 62500. 3579545 Hz / 4 is 894886.25 and
    // gets one decimal.
    LabelSpiRate->setText(filled(
        "SpiRate", {formatDecimal(rate, rate == std::floor(rate) ? 0 : 1, context_.language),
                    formatFrequency(rate, context_.language), kClocks[static_cast<std::size_t>(mode)]}));
  }
}

void MsspBox::showI2c() {
  const ProjectConfig& project = context_.project;
  const UiLanguage language = context_.language;
  const bool i2c = project.setting(Setting::SspMode) == sspmode::I2cMaster;
  GroupBoxI2c->setEnabled(i2c);
  const int wanted = project.setting(Setting::SspBitRate);
  // A refused text stays in the field to be corrected. Otherwise the field follows the project,
  // with a stored 0 shown as an empty field.
  if (!rateRefused_ && ComboI2cRate->lineEdit()->text() != QString::number(wanted))
    rateGuard_->show(wanted > 0 ? QString::number(wanted) : QString());
  // Emptied first so that the early returns below leave no note from an earlier state.
  LabelI2cNote->clear();
  // Tested before the mode, so the message stays until a rate is accepted, even if another mode is
  // chosen.
  if (rateRefused_) {
    LabelI2cResult->clear();
    LabelI2cNote->setText(filled("I2cBadRate", {std::to_string(settingInfo(Setting::SspBitRate).max)}));
    return;
  }
  if (!i2c) {
    LabelI2cResult->clear();
    return;
  }
  const double fosc = project.setting(Setting::Frequency);
  // The master's clock is Fosc / (4 * (SSPADD + 1)): for 100 kHz at 4 MHz, SSPADD is 4000000 /
  // 400000 - 1 = 9.
  const std::optional<I2cResult> result = i2cRate(fosc, wanted);
  if (!result) {
    LabelI2cResult->setText(text(fosc <= 0 ? "NeedsFrequency" : "I2cBadRate"));
    return;
  }
  // A set SMP bit turns the slew rate control off, hence I2cSlewOff for a nonzero value.
  const int smp = i2cSmp(wanted);
  LabelI2cResult->setText(
      filled("I2cResult",
             {std::to_string(result->sspadd), formatFrequency(result->rate, language),
              formatError(result->error, language), std::to_string(smp),
              TextCatalogue::text(kWindow, smp ? "I2cSlewOff" : "I2cSlewOn", TextKind::Caption, language)}));
  QString note = text("I2cPullUps");
  // The rate falls as SSPADD grows, so kSspaddMax gives the lowest reachable rate and kSspaddMin
  // the highest. This goes on a line above the pull-up note.
  if (result->clamped)
    note = filled("I2cClamped", {formatFrequency(i2cRateOf(fosc, kSspaddMax), language),
                                 formatFrequency(i2cRateOf(fosc, kSspaddMin), language)}) +
           QLatin1Char('\n') + note;
  LabelI2cNote->setText(note);
}

void MsspBox::showPins() {
  const ProjectConfig& project = context_.project;
  const UiLanguage language = context_.language;
  const Chip& chip = project.chip();
  const PeripheralRow* row = chip.peripheral(Peripheral::Mssp);
  if (!row) return;
  // A mode whose pins another holds cannot be chosen; the one chosen (an
  // opened file) can still be left.
  const int mode = project.setting(Setting::SspMode);
  // The row number is taken as the mode's value, so the catalogue must list the modes in the order
  // of their values.
  if (auto* items = qobject_cast<QStandardItemModel*>(ComboSspMode->model()))
    for (int value = 0; value < items->rowCount(); ++value)
      items->item(value)->setEnabled(value == mode || !project.claimConflict(Setting::SspMode, value));
  if (mode == sspmode::Off) {
    LabelSspPins->setText(text("SspOff"));
    return;
  }
  QString pins = text("SspPins");
  for (const PeripheralPin& pin : row->pins) {
    // Pins that the chosen mode does not use are left out.
    if (std::find(pin.values.begin(), pin.values.end(), mode) == pin.values.end()) continue;
    const std::optional<PinClaim> claim = project.pinClaim(pin.direction);
    // The module's own claim, put together here so that the pin can be described even when
    // pinClaim returns nothing for it.
    const PinClaim own{pin.direction, pin.role, pin.drives, nullptr, row};
    // Held means claimed by another peripheral or by something that is none; a claim pointing to
    // this same row is the module's own.
    const bool held = claim && claim->peripheral != row;
    pins += QLatin1Char('\n') + (held ? filled("SspPinHeld", {claimText(project, *claim, language)})
                                      : toQString(claimText(project, own, language)));
  }
  if (const std::optional<SsAnalog> analog = ssMadeAnalog(project))
    pins += QLatin1Char('\n') +
            filled("SspSsAnalog", {chip.pinName(analog->pin), analog->pcfg, std::to_string(analog->channel)});
  LabelSspPins->setText(pins);
}

}  // namespace tavrune
