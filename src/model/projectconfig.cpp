#include "model/projectconfig.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tavrune {

// Only the low byte is shown: 0x4F gives "4F", while 300, which is 0x12C, gives "2C".
std::string hex2(int value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string s(2, '0');
  s[0] = kDigits[(value >> 4) & 0xF];
  s[1] = kDigits[value & 0xF];
  return s;
}

std::string hexAddress(int address) {
  std::string s = hex2(address);
  for (int high = address >> 8; high > 0; high >>= 4) s.insert(s.begin(), "0123456789ABCDEF"[high & 0xF]);
  return s;
}

namespace {

std::array<int, kSettingCount> powerOnSettings() {
  std::array<int, kSettingCount> a{};
  for (Setting s : allSettings()) a[static_cast<std::size_t>(index(s))] = settingInfo(s).powerOn;
  return a;
}

bool contains(std::span<const int> values, int v) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

// Whether a CMCON mode set on one chip means another mode on the next:
// the modes between reset (000) and off (111) differ where their texts do.
// The ANn both chips have on the same pin, bit n.
int sameAnalogInputs(const Chip& from, const Chip& to) {
  int same = 0;
  for (std::size_t n = 0; n < from.analogPins.size() && n < to.analogPins.size(); ++n)
    if (from.analogPins[n] == to.analogPins[n]) same |= 1 << n;
  return same;
}

bool comparatorModeLost(const Chip& from, const Chip& to, int mode) {
  return from.peripheral(Peripheral::Comparators) && to.peripheral(Peripheral::Comparators) &&
         from.comparatorTexts != to.comparatorTexts && mode != 0 && mode != kComparatorsOff;
}

}  // namespace

// The peripheral's name comes first, then the fuse's field name; a claim with neither gives an
// empty view.
std::string_view PinClaim::holder() const {
  if (peripheral) return peripheral->name;
  return fuse ? fieldName(fuse->fuse) : std::string_view{};
}

// Starts with nothing chosen, levels disabled and settings at power-on. The two named rows match
// nbVariables_, which starts at 2.
ProjectConfig::ProjectConfig() : chip_(&chipOf(ChipId::PIC16F84A)), settings_(powerOnSettings()) {
  choices_.fill(-1);
  enabled_.fill(false);
  gpr_.resize(static_cast<std::size_t>(chip_->variableRows));
  eeprom_.resize(static_cast<std::size_t>(chip_->eepromBytes));
  fillAddresses();
  gpr_[0].name = "W_TEMP";
  gpr_[0].value = "XX";
  gpr_[1].name = "STATUS_TEMP";
  gpr_[1].value = "XX";
  for (EepromRow& row : eeprom_) row.value = "00";
}

void ProjectConfig::fillAddresses() {
  for (std::size_t r = 0; r < gpr_.size(); ++r)
    gpr_[r].address = hexAddress(chip_->variableAddress(static_cast<int>(r)));
  for (std::size_t r = 0; r < eeprom_.size(); ++r) eeprom_[r].address = hex2(static_cast<int>(r));
}

ProjectConfig::ProjectConfig(const ProjectConfig& other)
    : chip_(other.chip_),
      texts_(other.texts_),
      choices_(other.choices_),
      enabled_(other.enabled_),
      settings_(other.settings_),
      nbVariables_(other.nbVariables_),
      dispatch_(other.dispatch_),
      gpr_(other.gpr_),
      eeprom_(other.eeprom_),
      delays_(other.delays_) {}

ProjectConfig& ProjectConfig::operator=(const ProjectConfig& other) {
  // Listeners stay with this object; everything they show is announced, at once.
  const bool chipChanged = chip_ != other.chip_;
  chip_ = other.chip_;
  texts_ = other.texts_;
  choices_ = other.choices_;
  enabled_ = other.enabled_;
  settings_ = other.settings_;
  nbVariables_ = other.nbVariables_;
  dispatch_ = other.dispatch_;
  gpr_ = other.gpr_;
  eeprom_ = other.eeprom_;
  delays_ = other.delays_;
  if (chipChanged) notify({Change::Kind::Chip});
  notify({Change::Kind::Whole});
  return *this;
}

bool ProjectConfig::operator==(const ProjectConfig& o) const {
  auto gprEq = [](const GprRow& a, const GprRow& b) {
    return a.address == b.address && a.name == b.name && a.value == b.value;
  };
  auto eeEq = [](const EepromRow& a, const EepromRow& b) {
    return a.address == b.address && a.value == b.value;
  };
  return chip_ == o.chip_ && texts_ == o.texts_ && choices_ == o.choices_ && enabled_ == o.enabled_ &&
         settings_ == o.settings_ && nbVariables_ == o.nbVariables_ && dispatch_ == o.dispatch_ &&
         std::equal(gpr_.begin(), gpr_.end(), o.gpr_.begin(), o.gpr_.end(), gprEq) &&
         std::equal(eeprom_.begin(), eeprom_.end(), o.eeprom_.begin(), o.eeprom_.end(), eeEq) &&
         delays_ == o.delays_;
}

std::optional<PinClaim> ProjectConfig::pinClaim(Field direction) const {
  return claimWith(direction, settings_);
}

// Takes the settings as a parameter so that a caller can ask about values not stored yet; the fuse
// choices are the current ones. A matching fuse returns at once and therefore wins over any
// peripheral.
std::optional<PinClaim> ProjectConfig::claimWith(Field direction, const Settings& settings) const {
  for (const PinTaker& t : chip_->takers) {
    if (t.direction != direction) continue;
    if (contains(t.items, choice(t.fuse))) return PinClaim{direction, t.reason, false, &t, nullptr};
  }
  return peripheralClaim(direction, settings);
}

// The first matching row in the chip's table wins. skip leaves one peripheral out, so that it does
// not find its own claim; it is compared by address and must point into this chip's table.
std::optional<PinClaim> ProjectConfig::peripheralClaim(Field direction, const Settings& settings,
                                                       const PeripheralRow* skip) const {
  for (const PeripheralRow& row : chip_->peripherals) {
    if (&row == skip) continue;
    for (const PeripheralPin& pin : row.pins)
      if (pin.direction == direction && takes(pin, settings))
        return PinClaim{direction, pin.role, pin.drives, nullptr, &row};
  }
  return std::nullopt;
}

// Tells assign whether storing this fuse can move a peripheral's pins and so needs a snapshot of
// the claims.
bool ProjectConfig::movesPeripheral(Field fuse) const {
  for (const PeripheralRow& row : chip_->peripherals)
    for (const PeripheralPin& pin : row.pins)
      if (pin.fuse == fuse) return true;
  return false;
}

std::optional<Field> ProjectConfig::peripheralPin(Peripheral id, std::string_view role) const {
  if (const PeripheralRow* row = chip_->peripheral(id))
    for (const PeripheralPin& pin : row->pins)
      if (pin.role == role && (!pin.fuse || contains(pin.fuseItems, choice(*pin.fuse)))) return pin.direction;
  return std::nullopt;
}

// With a bit number the pin is taken while that bit of the setting is 0: for bit 2, the value 3
// (binary 011) takes it and 4 (binary 100) does not. With a negative bit the value must be in the
// list instead. A pin placed by a fuse also needs that fuse at one of its items.
bool ProjectConfig::takes(const PeripheralPin& pin, const Settings& settings) const {
  const int value = settings[static_cast<std::size_t>(index(pin.setting))];
  if (pin.bit >= 0 ? ((value >> pin.bit) & 1) == 0 : !contains(pin.values, value)) return false;
  return !pin.fuse || contains(pin.fuseItems, choice(*pin.fuse));
}

// Compares each pin an active peripheral wants with the one holder pinClaim reports. A holder that
// is a fuse has a null peripheral and so differs from any row, which makes it a conflict too.
std::vector<PinConflict> ProjectConfig::pinConflicts() const {
  std::vector<PinConflict> conflicts;
  for (const PeripheralRow& row : chip_->peripherals)
    for (const PeripheralPin& pin : row.pins) {
      if (!takes(pin, settings_)) continue;
      const std::optional<PinClaim> holder = pinClaim(pin.direction);
      if (holder && holder->peripheral != &row)
        conflicts.push_back({*holder, PinClaim{pin.direction, pin.role, pin.drives, nullptr, &row}});
    }
  return conflicts;
}

// Tries the value on a copy of the settings and looks only at pins governed by s, so a conflict
// that another setting causes is not reported here. The peripheral's own row is skipped, or it
// would be named as its own obstacle.
std::optional<PinClaim> ProjectConfig::claimConflict(Setting s, int value) const {
  Settings next = settings_;
  next[static_cast<std::size_t>(index(s))] = value;
  for (const PeripheralRow& row : chip_->peripherals)
    for (const PeripheralPin& pin : row.pins) {
      if (pin.setting != s || !takes(pin, next)) continue;
      // Another peripheral, or a fuse, that holds the pin with the new value in place.
      for (const PinTaker& t : chip_->takers)
        if (t.direction == pin.direction && contains(t.items, choice(t.fuse)))
          return PinClaim{pin.direction, t.reason, false, &t, nullptr};
      if (std::optional<PinClaim> other = peripheralClaim(pin.direction, next, &row)) return other;
    }
  return std::nullopt;
}

bool ProjectConfig::peripheralOnWith(const PeripheralRow& row, const Settings& settings) const {
  return !contains(row.offValues, settings[static_cast<std::size_t>(index(row.mode))]);
}

bool ProjectConfig::peripheralOn(Peripheral id) const {
  const PeripheralRow* row = chip_->peripheral(id);
  return row && peripheralOnWith(*row, settings_);
}

bool ProjectConfig::interruptAvailable(Setting enable) const {
  const PeripheralInterrupt* i = chip_->interrupt(enable);
  if (!i || (i->needs && !peripheralOn(*i->needs))) return false;
  // A bus collision happens on an I2C bus only.
  return enable != Setting::Bclie || setting(Setting::SspMode) == sspmode::I2cMaster;
}

// Looks up the chosen OSC item in the configuration word's settings. An unchosen oscillator, -1,
// fails the range test and counts as not internal.
bool ProjectConfig::internalOscillator() const {
  const int osc = choice(Field::OSC);
  for (const ConfigWord& word : chip_->configWords)
    for (const ConfigField& f : word.fields)
      if (f.field == Field::OSC && osc >= 0 && osc < static_cast<int>(f.settings.size()))
        return f.settings[static_cast<std::size_t>(osc)].internal;
  return false;
}

// With a single speed IRCF is not consulted; with several it is the index into the list. 0 also
// covers an IRCF still at -1, so callers must read 0 as "no fixed frequency".
int ProjectConfig::internalHz() const {
  const std::span<const int> speeds = chip_->internalFrequencies;
  if (!internalOscillator() || speeds.empty()) return 0;
  if (speeds.size() == 1) return speeds.front();
  const int ircf = setting(Setting::Ircf);
  return ircf >= 0 && ircf < static_cast<int>(speeds.size()) ? speeds[static_cast<std::size_t>(ircf)] : 0;
}

bool ProjectConfig::refused(Setting s, int value) const {
  if (!chip_->has(s)) return true;
  const SettingInfo& info = settingInfo(s);
  if (value < info.min || value > info.max) return true;
  if (const CcpModule* ccp = chip_->ccpOf(s); ccp && s == ccp->value)
    return setting(ccp->mode) == ccp1::Pwm && value > 1023;
  switch (s) {
    case Setting::Frequency:
      return internalHz() != 0 && value != internalHz();
    case Setting::Ircf:
      return (value == -1) == internalOscillator();
    case Setting::Ansel:
      // A bit per ANn the chip has: AN0 to AN6 on the 16F88, AN0 to AN7 on the 16F877A.
      if (value >> chip_->analogPins.size() != 0) return true;
      return value != 0 && setting(Setting::AdcOn) == 0;
    case Setting::AdcChannel:
      return value >= static_cast<int>(chip_->analogPins.size());
    case Setting::AdcReferences:
      return value != 0 && setting(Setting::AdcOn) == 0;
    case Setting::Timer2On:
      return pwmOn() && value == 0;
    case Setting::VrefOutput:
      return value == 1 && setting(Setting::VrefOn) == 0;
    default:
      break;
  }
  return chip_->interrupt(s) && value == 1 && !interruptAvailable(s);
}

// Fills only the pins some peripheral can use, though the holder found there may be a fuse. Other
// pins stay empty in both snapshots, so takePins passes over them.
std::array<std::optional<PinClaim>, kChoiceCount> ProjectConfig::claims() const {
  std::array<std::optional<PinClaim>, kChoiceCount> all;
  for (const PeripheralRow& row : chip_->peripherals)
    for (const PeripheralPin& pin : row.pins) all[slot(pin.direction)] = pinClaim(pin.direction);
  return all;
}

bool ProjectConfig::pwmOn() const {
  return std::any_of(chip_->ccpModules.begin(), chip_->ccpModules.end(),
                     [this](const CcpModule& m) { return setting(m.mode) == ccp1::Pwm; });
}

bool ProjectConfig::setSetting(Setting s, int value) {
  if (refused(s, value)) return false;
  if (setting(s) == value) return true;
  const auto before = claims();
  storeSetting(s, value);
  // What follows from it, each told as it happens.
  for (const PeripheralRow& row : chip_->peripherals) {
    if (peripheralOn(row.id)) continue;
    for (const PeripheralInterrupt& i : chip_->peripheralInterrupts)
      if (i.needs == row.id) storeSetting(i.enable, 0);
  }
  if (chip_->interrupt(Setting::Bclie) && !interruptAvailable(Setting::Bclie))
    storeSetting(Setting::Bclie, 0);
  if (setting(Setting::VrefOn) == 0) storeSetting(Setting::VrefOutput, 0);
  if (setting(Setting::AdcOn) == 0) {
    storeSetting(Setting::Ansel, 0);
    storeSetting(Setting::AdcReferences, 0);
  }
  // Where one PCFG code picks the inputs, the list of channels offers only
  // them: the channel moves to the lowest one when the inputs leave it out.
  if (s == Setting::Ansel && chip_->pcfgSelect()) {
    const int inputs = setting(Setting::Ansel);
    if (inputs != 0 && (inputs >> setting(Setting::AdcChannel) & 1) == 0)
      storeSetting(Setting::AdcChannel, std::countr_zero(static_cast<unsigned>(inputs)));
  }
  if (s == Setting::Ircf) storeSetting(Setting::Frequency, internalHz());
  if (const CcpModule* ccp = chip_->ccpOf(s); ccp && s == ccp->mode && value == ccp1::Pwm) {
    storeSetting(Setting::Timer2On, 1);
    storeSetting(ccp->value, std::min(setting(ccp->value), 1023));
  }
  takePins(before);
  return true;
}

// One snapshot spans all the stores, so the pins are settled once, after the last setting is back.
// Values are stored without checks, and a listener may see a mix of old and reset settings on the
// way.
void ProjectConfig::resetSettings() {
  const auto before = claims();
  for (Setting s : allSettings()) storeSetting(s, settingInfo(s).powerOn);
  takePins(before);
}

// Neither checks the value nor runs rules; that is up to the caller. An equal value returns
// without a notification, so repeated follow-ups stay silent.
void ProjectConfig::storeSetting(Setting s, int value) {
  int& current = settings_[static_cast<std::size_t>(index(s))];
  if (current == value) return;
  current = value;
  Change c{Change::Kind::Setting};
  c.setting = s;
  notify(c);
}

// Compares the claims before and after, and acts only on pins whose claim differs, including a
// change from one holder to another.
void ProjectConfig::takePins(const std::array<std::optional<PinClaim>, kChoiceCount>& before) {
  // A pin a peripheral now takes loses its choice and level; one it gives
  // back waits unchosen. Either way the pin's views are told.
  const auto after = claims();
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i] == before[i]) continue;
    const Field direction = fieldAt(static_cast<int>(i));
    if (after[i]) {
      int& d = choices_[i];
      if (d != -1) {
        // Rules do not run for -1, so the level has to be disabled and cleared by hand below.
        d = -1;
        notify({Change::Kind::Choice, direction});
        setEnabled(levelOf(direction), false);
        assign(levelOf(direction), -1);
      }
    }
    notify({Change::Kind::Enabled, direction});
  }
}

void ProjectConfig::assign(Field f, int value) {
  if (!chip_->has(f)) return;
  // For a field of 3 items, 7 becomes 2 and -5 becomes -1, unchosen.
  const int stored = std::clamp(value, -1, chip_->itemCount(f) - 1);
  // Only a real choice is refused on a held pin; clearing to -1 still passes.
  if (stored != -1 && isDirection(f)) {
    if (pinClaim(f)) return;
    const PortBit* bit = chip_->portBit(f);
    if (stored == 0 && bit && bit->inputOnly) return;
  }
  int& current = choices_[slot(f)];
  if (current == stored) return;
  // A fuse that moves a peripheral (CCPMX) moves the pins it takes.
  const bool moves = movesPeripheral(f);
  const auto before = moves ? claims() : std::array<std::optional<PinClaim>, kChoiceCount>{};
  // Stored before anyone is told, so that listeners and rules read the new value; the snapshot
  // above has to come before it.
  current = stored;
  notify({Change::Kind::Choice, f});
  if (moves) takePins(before);
  if (stored != -1) runRule(f);
}

// Called only after a change to a real item. The two prescaler rates exclude each other: a
// positive one sets the other to 0, and since 0 triggers no further zeroing, the two rules do not
// call each other endlessly.
void ProjectConfig::runRule(Field f) {
  if (f == Field::prescalerTmr0) {
    if (choice(Field::prescalerTmr0) > 0) assign(Field::prescalerWDT, 0);
    derivePrescaler();
  } else if (f == Field::prescalerWDT) {
    if (choice(Field::prescalerWDT) > 0) assign(Field::prescalerTmr0, 0);
    derivePrescaler();
  } else if (!isDirection(f) && !isLevel(f)) {
    releaseTakenPins(f);
    if (f == Field::OSC) followOscillator();
  } else if (isDirection(f)) {
    const Field level = levelOf(f);
    // Item 0 is output and gives the pin a level to choose; any other item disables the level and
    // clears it.
    if (choice(f) == 0) {
      setEnabled(level, true);
    } else {
      setEnabled(level, false);
      assign(level, -1);
    }
  }
}

void ProjectConfig::followOscillator() {
  // The internal oscillator fixes the frequency the peripherals count from;
  // where OSCCON sets its speed, IRCF is chosen with it and cleared without it.
  if (chip_->has(Setting::Ircf)) {
    if (!internalOscillator())
      storeSetting(Setting::Ircf, -1);
    else if (setting(Setting::Ircf) == -1)
      storeSetting(Setting::Ircf, kIrcfChosen);
  }
  // Comes after IRCF is settled, because internalHz reads it on chips with several speeds. Without
  // an internal frequency the stored one is kept.
  if (internalHz() != 0 && chip_->has(Setting::Frequency)) storeSetting(Setting::Frequency, internalHz());
}

// Item 3 for Timer0 gives PSA 0 and PS2PS1PS0 3 - 1 = 2. Timer0 at 0 with the watchdog at 5 gives
// PSA 1 and PS2PS1PS0 5. While the Timer0 rate is unchosen, -1 - 1 = -2 is clamped to -1 by
// assign, leaving the bits unchosen.
void ProjectConfig::derivePrescaler() {
  const int tmr0 = choice(Field::prescalerTmr0);
  assign(Field::PSA, tmr0 == 0 ? 1 : 0);
  if (choice(Field::PSA) == 0) assign(Field::PS2PS1PS0, tmr0 - 1);
  if (choice(Field::PSA) == 1) assign(Field::PS2PS1PS0, choice(Field::prescalerWDT));
}

void ProjectConfig::releaseTakenPins(Field fuse) {
  // A pin the fuse now takes loses its direction, and with it its level; a
  // freed pin waits for the user's choice. Both tell the views of the pin.
  for (const PinTaker& t : chip_->takers) {
    if (t.fuse != fuse) continue;
    // Asks for any holder, not just this fuse: a pin the fuse frees may still be held by a
    // peripheral.
    if (pinClaim(t.direction)) {
      int& direction = choices_[slot(t.direction)];
      if (direction != -1) {
        direction = -1;
        notify({Change::Kind::Choice, t.direction});
        setEnabled(levelOf(t.direction), false);
        assign(levelOf(t.direction), -1);
      }
    }
    notify({Change::Kind::Enabled, t.direction});
  }
}

bool ProjectConfig::levelEnabled(Field level) const { return isLevel(level) && enabled_[slot(level)]; }

// Tells the views only when the flag really flips.
void ProjectConfig::setEnabled(Field level, bool enabled) {
  if (enabled_[slot(level)] == enabled) return;
  enabled_[slot(level)] = enabled;
  notify({Change::Kind::Enabled, level});
}

void ProjectConfig::setText(TextField t, std::string value) {
  texts_[static_cast<std::size_t>(t)] = std::move(value);
  // Field::CP only fills the place before the text member; for a Text change it carries no
  // meaning.
  notify({Change::Kind::Text, Field::CP, t});
}

// A smaller count leaves the rows beyond it untouched, so raising it again brings their names and
// values back.
void ProjectConfig::setNbVariables(int n) {
  nbVariables_ = std::clamp(n, 0, chip_->variableRows);
  notify({Change::Kind::Variables});
}

// A row outside the chip's table is ignored without a notification. The limit is the table size,
// not nbVariables, so rows not in use can be written too.
void ProjectConfig::setGprName(int row, std::string name) {
  if (row < 0 || row >= chip_->variableRows) return;
  gpr_[static_cast<std::size_t>(row)].name = std::move(name);
  notify({Change::Kind::Variables});
}

void ProjectConfig::setGprValue(int row, std::string value) {
  if (row < 0 || row >= chip_->variableRows) return;
  gpr_[static_cast<std::size_t>(row)].value = std::move(value);
  notify({Change::Kind::Variables});
}

void ProjectConfig::setEepromValue(int row, std::string value) {
  if (row < 0 || row >= chip_->eepromBytes) return;
  eeprom_[static_cast<std::size_t>(row)].value = std::move(value);
  notify({Change::Kind::Eeprom});
}

std::vector<SwitchLoss> ProjectConfig::switchLosses(ChipId id) const {
  const Chip& next = chipOf(id);
  std::vector<SwitchLoss> losses;
  if (&next == chip_) return losses;
  for (Field f : allFields()) {
    if (!chip_->has(f) || choice(f) == -1 || isLevel(f)) continue;
    if (!next.has(f))
      losses.push_back({SwitchLoss::Kind::Field, f});
    else if (choice(f) >= next.itemCount(f))
      losses.push_back({SwitchLoss::Kind::Oscillator, f, choice(f), choice(f)});
  }
  if (nbVariables_ > next.variableRows)
    losses.push_back({SwitchLoss::Kind::Variables, Field::CP, next.variableRows + 1, nbVariables_});
  int firstByte = -1;
  int lastByte = -1;
  for (std::size_t a = static_cast<std::size_t>(next.eepromBytes); a < eeprom_.size(); ++a) {
    if (eeprom_[a].value == "00") continue;
    if (firstByte < 0) firstByte = static_cast<int>(a);
    lastByte = static_cast<int>(a);
  }
  if (firstByte >= 0) losses.push_back({SwitchLoss::Kind::Eeprom, Field::CP, firstByte, lastByte});
  // Peripherals set up, which a chip without them loses.
  for (const PeripheralRow& row : chip_->peripherals)
    if (!next.peripheral(row.id) && setting(row.mode) != settingInfo(row.mode).powerOn) {
      SwitchLoss loss{SwitchLoss::Kind::Peripheral};
      loss.peripheral = row.id;
      losses.push_back(loss);
    }
  // ADC inputs, or the channel, that the other chip lacks or has on another
  // pin (AN4 is RA4 on the 16F88, RA5 on the 16F877A).
  if (chip_->has(Setting::Ansel) && next.has(Setting::Ansel)) {
    const int kept = sameAnalogInputs(*chip_, next);
    int lost = setting(Setting::Ansel) & ~kept;
    if (setting(Setting::AdcOn) && !(kept >> setting(Setting::AdcChannel) & 1))
      lost |= 1 << setting(Setting::AdcChannel);
    if (lost != 0) losses.push_back({SwitchLoss::Kind::AnalogInputs, Field::CP, lost});
  }
  if (comparatorModeLost(*chip_, next, setting(Setting::ComparatorMode)))
    losses.push_back({SwitchLoss::Kind::ComparatorMode, Field::CP, setting(Setting::ComparatorMode)});
  // Pins chosen here that the other chip's fuses or peripherals take: seen by
  // making the switch on a copy, so that every rule has its say.
  ProjectConfig switched(*this);
  switched.setChip(id);
  for (Field f : allFields())
    if (isDirection(f) && chip_->has(f) && next.has(f) && choice(f) != -1 && switched.choice(f) == -1 &&
        switched.pinClaim(f))
      losses.push_back({SwitchLoss::Kind::TakenPin, f});
  return losses;
}

void ProjectConfig::setChip(ChipId id) { setChip(chipOf(id)); }

void ProjectConfig::setChip(const Chip& next) {
  if (&next == chip_) return;
  // What the old chip chose, kept where it means the same on the new one.
  const auto old = choices_;
  const Chip& before = *chip_;
  chip_ = &next;
  choices_.fill(-1);
  enabled_.fill(false);
  gpr_.resize(static_cast<std::size_t>(next.variableRows));
  eeprom_.resize(static_cast<std::size_t>(next.eepromBytes));
  nbVariables_ = std::min(nbVariables_, next.variableRows);
  for (std::size_t r = static_cast<std::size_t>(nbVariables_); r < gpr_.size(); ++r)
    gpr_[r].name = gpr_[r].value = "";
  for (EepromRow& row : eeprom_)
    if (row.value.empty()) row.value = "00";
  fillAddresses();
  // Between chips that have peripherals they are kept, before the pins are
  // chosen again, so that the pins they take stay taken.
  for (Setting s : allSettings())
    if (!next.has(s)) settings_[static_cast<std::size_t>(index(s))] = settingInfo(s).powerOn;
  // A CMCON mode means another one there: the comparators go off. Analog
  // inputs and a channel the new chip lacks (AN5 to AN7 on the 16F876A) go too.
  if (comparatorModeLost(before, next, setting(Setting::ComparatorMode))) {
    settings_[static_cast<std::size_t>(index(Setting::ComparatorMode))] = kComparatorsOff;
    settings_[static_cast<std::size_t>(index(Setting::Cis))] = 0;
  }
  if (next.has(Setting::Ansel)) {
    const int kept = before.has(Setting::Ansel) ? sameAnalogInputs(before, next) : (1 << next.analogPins.size()) - 1;
    settings_[static_cast<std::size_t>(index(Setting::Ansel))] &= kept;
    int& channel = settings_[static_cast<std::size_t>(index(Setting::AdcChannel))];
    if (!(kept >> channel & 1)) channel = 0;
  }
  switching_ = true;
  notify({Change::Kind::Chip});
  for (Setting s : allSettings()) {
    Change c{Change::Kind::Setting};
    c.setting = s;
    notify(c);
  }
  // Fuses first, then the rest in file order, so that the rules run as on opening a file.
  for (Field f : next.fields()) {
    const int was = old[slot(f)];
    // An oscillator mode the chip lacks is not clamped onto another one.
    if (was != -1 && !isLevel(f) && was < next.itemCount(f))
      assign(f, was);
    else
      notify({Change::Kind::Choice, f});
  }
  for (Field f : next.fields()) {
    const int was = old[slot(f)];
    if (isLevel(f) && was != -1) assign(f, was);
    if (isLevel(f) || isDirection(f)) notify({Change::Kind::Enabled, f});
  }
  notify({Change::Kind::Variables});
  notify({Change::Kind::Eeprom});
  notify({Change::Kind::Option});
  switching_ = false;
  notify({Change::Kind::Chip});
}

void ProjectConfig::chooseChip(ChipId id) {
  // The 16F84A's routine is the one it always had; the other chips start
  // with a block per source. Between two of those the choice stays.
  const bool crossesThe84A = (chip_->id == ChipId::PIC16F84A) != (id == ChipId::PIC16F84A);
  setChip(id);
  if (crossesThe84A) setDispatch(id != ChipId::PIC16F84A);
}

void ProjectConfig::setDelays(std::vector<DelayRow> delays) {
  if (delays.size() > static_cast<std::size_t>(kMostDelays)) delays.resize(static_cast<std::size_t>(kMostDelays));
  if (delays == delays_) return;
  delays_ = std::move(delays);
  notify({Change::Kind::Delays});
}

void ProjectConfig::setDispatch(bool on) {
  if (dispatch_ == on) return;
  dispatch_ = on;
  notify({Change::Kind::Option});
}

int ProjectConfig::subscribe(Listener listener) {
  const int id = nextListenerId_++;
  listeners_.emplace_back(id, std::make_shared<const Listener>(std::move(listener)));
  ++listenerGeneration_;
  return id;
}

void ProjectConfig::unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  ++listenerGeneration_;
}

void ProjectConfig::changeTogether(const std::function<void()>& change) {
  const auto end = [this] {
    // Only the outermost call gets past this: with two nested calls the inner one takes the depth
    // from 2 to 1 and returns, the outer one from 1 to 0 and tells. At 0, notify delivers again
    // instead of holding.
    if (--togetherDepth_ != 0) return;
    // A new chip is told before the rest: views lay out for it, then show it all.
    if (std::exchange(heldChip_, false)) notify({Change::Kind::Chip});
    if (std::exchange(heldChange_, false)) notify({Change::Kind::Whole});
  };
  ++togetherDepth_;
  try {
    change();
  } catch (...) {
    // What did change is still told, then the error goes on.
    end();
    throw;
  }
  end();
}

void ProjectConfig::notify(const Change& c) {
  if (togetherDepth_ > 0) {
    heldChange_ = true;
    if (c.kind == Change::Kind::Chip) heldChip_ = true;
    return;
  }
  // A listener may unsubscribe while being told, itself or another (a view
  // it deletes), or subscribe a new one: those still subscribed that were
  // there when the change came are told, in the order they came. The list
  // is walked in place (a chip switch tells hundreds of views hundreds of
  // changes); where it changed meanwhile, the walk goes on after the id
  // just told, the ids being in ascending order.
  if (listeners_.empty()) return;
  const int last = listeners_.back().first;
  std::size_t i = 0;
  while (i < listeners_.size() && listeners_[i].first <= last) {
    const int id = listeners_[i].first;
    const std::shared_ptr<const Listener> listener = listeners_[i].second;
    const std::uint64_t generation = listenerGeneration_;
    (*listener)(c);
    if (listenerGeneration_ == generation) {
      ++i;
      continue;
    }
    i = static_cast<std::size_t>(std::upper_bound(listeners_.begin(), listeners_.end(), id,
                                                  [](int wanted, const auto& l) { return wanted < l.first; }) -
                                 listeners_.begin());
  }
}

}  // namespace tavrune
