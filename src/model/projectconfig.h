#pragma once
// The whole project: its chip, identity texts, the choices, the variable table
// and the EEPROM table. Windows, the project file and the generator all read and write
// this one object; the selection rules run inside assign(), so a click, opening
// a file and the language switch behave alike. Text is Windows-1252 bytes.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chips/chiptable.h"
#include "chips/field.h"
#include "model/uilanguage.h"

namespace tavrune {

enum class TextField { ProjectName, Author, Date };

// The 16F84A's tables; every chip has its own (Chip::variableRows, eepromBytes).
inline constexpr int kGprRows = 68;     // registers 0x0C to 0x4F
inline constexpr int kEepromRows = 64;  // EEPROM 0x00 to 0x3F
inline constexpr int kFirstGprAddress = 0x0C;
// The largest tables of any chip.
inline constexpr int kMostGprRows = 367;
inline constexpr int kMostEepromRows = 256;

struct GprRow {
  std::string address;  // "0C" .. "4F" on the 16F84A, fixed by the chip (hexAddress)
  std::string name;
  std::string value;  // two hex digits or "XX"
};

// A delay routine of the source: its name and how long it lasts.
struct DelayRow {
  std::string name;
  std::int64_t microseconds = 0;
  bool operator==(const DelayRow&) const = default;
};
inline constexpr int kMostDelays = 8;
inline constexpr std::int64_t kMostDelayMicroseconds = 60'000'000;  // 60 s

struct EepromRow {
  std::string address;  // "00" .. "3F" on the 16F84A, fixed by the chip
  std::string value;
};

// What changed, so that a view can refresh the control that shows it.
struct Change {
  // Whole: many parts may have changed at once (changeTogether, a copy); a
  // view shows all it shows again. Chip: the project's chip changed, and with
  // it what a view lays out; it comes before the Whole of the same change.
  // Option: how the source is written (one block per interrupt source).
  // Delays: the table of delay routines.
  enum class Kind { Choice, Enabled, Text, Variables, Eeprom, Setting, Chip, Option, Delays, Whole };
  Kind kind;
  Field field = Field::CP;  // Choice, Enabled (a level, or a pin a fuse or peripheral takes or frees)
  TextField text = TextField::ProjectName;                 // Text
  tavrune::Setting setting = tavrune::Setting::Frequency;  // Setting
};

// Who holds a pin: a fuse (MCLRE, OSC, LVP) or a peripheral; a pin has one
// holder at most. The windows, the pin view, the file and the generator all
// ask ProjectConfig::pinClaim.
struct PinClaim {
  Field direction;
  std::string_view reason;                    // catalogue key of window "Chip": "TakenByMclr", "RoleUsartRx"
  bool drives = false;                        // the holder drives the pin: TRIS 0; else TRIS 1
  const PinTaker* fuse = nullptr;             // the fuse's row, or
  const PeripheralRow* peripheral = nullptr;  // the peripheral's
  // "MCLRE", "OSC", "LVP" or the peripheral's name, "USART"...
  std::string_view holder() const;
  bool operator==(const PinClaim&) const = default;
};

// A pin that a peripheral wants while another already holds it (the voltage
// reference's output on RA2 with a comparator mode that uses RA2).
struct PinConflict {
  PinClaim holder;
  PinClaim refused;
};

// What switching the project to another chip would lose, for the question
// asked before it: chosen fields the chip lacks (fuses, RA7 to RA5),
// an oscillator mode it lacks, variables beyond its table (rows first to
// last, 1-based), non-zero EEPROM bytes beyond its size (addresses).
struct SwitchLoss {
  // TakenPin: a direction chosen here whose pin a fuse or peripheral takes
  // on the other chip (the USART moves to RB5 on the 16F88).
  // AnalogInputs: ADC inputs or the channel on ANn the other chip lacks
  // (AN5 to AN7 on the 16F876A); first holds them, bit n ANn.
  // ComparatorMode: a CMCON mode (first) the other chip's comparators read
  // as another mode (the 16F628A's codes against the 16F877A's).
  enum class Kind { Field, Oscillator, Variables, Eeprom, Peripheral, TakenPin, AnalogInputs, ComparatorMode };
  Kind kind;
  Field field = Field::CP;
  int first = 0;
  int last = 0;
  tavrune::Peripheral peripheral = tavrune::Peripheral::Comparators;  // Peripheral: set up, and lost
  bool operator==(const SwitchLoss&) const = default;
};

class ProjectConfig {
 public:
  using Listener = std::function<void(const Change&)>;

  // A 16F84A project.
  ProjectConfig();
  ProjectConfig(const ProjectConfig& other);
  ProjectConfig& operator=(const ProjectConfig& other);

  const Chip& chip() const { return *chip_; }
  // Keeps every choice that means the same on both chips, the variables and
  // EEPROM bytes that fit; the rest is cleared (see switchLosses).
  // Views hear Chip twice: as the switch starts, while switchingChip() is
  // true and before the choices it keeps come back, and once it is done.
  void setChip(ChipId id);
  // The same for a row outside the chip table, which must outlive the project.
  void setChip(const Chip& next);
  bool switchingChip() const { return switching_; }
  // The user's choice of chip in step 1: setChip, and between the 16F84A
  // and another chip the blocks per source a new project of that chip has
  // (off on the 16F84A, on elsewhere).
  void chooseChip(ChipId id);
  // What setChip(id) would lose; empty when nothing.
  std::vector<SwitchLoss> switchLosses(ChipId id) const;

  // Stores value clamped to -1..items-1; if it changed to an item, runs the
  // field's selection rule (prescaler rates, port directions, fuses that take
  // pins). A field the chip lacks stays -1, and so does a pin a fuse takes;
  // an input-only pin refuses "sortie".
  void assign(Field f, int value);
  int choice(Field f) const { return choices_[slot(f)]; }

  // Enabled flag of a PORTA/PORTB level; false for any other field.
  bool levelEnabled(Field level) const;
  // Who holds the pin of a direction field: the fuses first, then the
  // peripherals in the chip table's order; nullopt while the pin is free.
  std::optional<PinClaim> pinClaim(Field direction) const;
  // The claims a peripheral makes that another's claim refuses; empty in a sound project.
  std::vector<PinConflict> pinConflicts() const;
  // The holder that would refuse a pin to the peripheral if setting s took
  // value, for a window to disable that choice and say why; nullopt if none.
  std::optional<PinClaim> claimConflict(tavrune::Setting s, int value) const;
  // The pin a peripheral takes in a role ("RoleUsartRx") where the fuses
  // place it (CCP1 on the pin CCPMX chose), on or not; nullopt if none.
  std::optional<Field> peripheralPin(Peripheral id, std::string_view role) const;

  // The internal oscillator's frequency in Hz while OSC chooses it (on the
  // 16F87 and 16F88 the one IRCF gives), else 0.
  int internalHz() const;

  // A peripheral setting; its power-on value on a chip without it.
  int setting(tavrune::Setting s) const { return settings_[static_cast<std::size_t>(index(s))]; }
  // Refuses (false, nothing changed) a value out of the setting's range, any
  // value of a setting the chip lacks, and what the rules forbid: a
  // frequency other than the internal oscillator's while OSC is INTOSC, an
  // IRCF (-1 or not) that the oscillator mode contradicts,
  // Timer2 off while a CCP module is in PWM, a PWM duty above 1023, a PIE1 or PIE2 enable
  // while its peripheral is off, the VREF output while VREF is off, analog
  // pins or references while the ADC is off. An unchanged value does
  // nothing. Then the rules run: a peripheral turned on takes its pins
  // (their choices are cleared), turned off gives them back unchosen and
  // clears its interrupt enables (the ADC its pins and references too); PWM
  // turns Timer2 on; IRCF sets the frequency.
  bool setSetting(tavrune::Setting s, int value);
  // Every setting back to power-on, as for a new project; the pins the
  // peripherals held are given back unchosen.
  void resetSettings();
  // Whether a CCP module runs a PWM, which keeps Timer2 on.
  bool pwmOn() const;
  // Whether the peripheral is on (its mode is none of its off values).
  bool peripheralOn(tavrune::Peripheral id) const;
  // Whether a PIE1 or PIE2 enable may be set now: its peripheral is on (BCLIE: the MSSP an I2C master).
  bool interruptAvailable(tavrune::Setting enable) const;

  // One block per interrupt source in the generated routine, each with its
  // own place for the user's code. Off on the 16F84A and in every file that
  // does not say; chooseChip turns it on.
  bool dispatch() const { return dispatch_; }
  void setDispatch(bool on);

  // The delay routines the source defines, at most kMostDelays; what they
  // hold is checked by the rules (rules/delayrules.h), not here.
  const std::vector<DelayRow>& delays() const { return delays_; }
  void setDelays(std::vector<DelayRow> delays);

  const std::string& text(TextField t) const { return texts_[static_cast<std::size_t>(t)]; }
  void setText(TextField t, std::string value);

  // Rows 1..nbVariables() of the table hold variables. Kept within 0 and the
  // chip's rows (68 on the 16F84A).
  int nbVariables() const { return nbVariables_; }
  void setNbVariables(int n);
  const std::vector<GprRow>& gpr() const { return gpr_; }
  // row is 0-based (table row row + 1)
  void setGprName(int row, std::string name);
  void setGprValue(int row, std::string value);

  const std::vector<EepromRow>& eeprom() const { return eeprom_; }
  void setEepromValue(int row, std::string value);

  // Views subscribe to be told of every change. Copies carry no listeners.
  int subscribe(Listener listener);
  void unsubscribe(int id);

  // Runs change, which may change many parts (applying a project file), and
  // tells the listeners once at its end, with a Whole change, instead of once
  // for every part; nothing when change changed nothing. Calls may nest: the
  // outermost one tells. The rules run as ever meanwhile.
  void changeTogether(const std::function<void()>& change);

  // Same project content (listeners are not part of it).
  bool operator==(const ProjectConfig& other) const;

 private:
  static std::size_t slot(Field f) { return static_cast<std::size_t>(index(f)); }
  void runRule(Field f);
  void derivePrescaler();
  void setEnabled(Field level, bool enabled);
  void releaseTakenPins(Field fuse);
  using Settings = std::array<int, kSettingCount>;
  std::optional<PinClaim> claimWith(Field direction, const Settings& settings) const;
  std::optional<PinClaim> peripheralClaim(Field direction, const Settings& settings,
                                          const PeripheralRow* skip = nullptr) const;
  bool peripheralOnWith(const PeripheralRow& row, const Settings& settings) const;
  bool takes(const PeripheralPin& pin, const Settings& settings) const;
  bool movesPeripheral(Field fuse) const;
  bool internalOscillator() const;
  void followOscillator();
  bool refused(tavrune::Setting s, int value) const;
  void storeSetting(tavrune::Setting s, int value);
  void takePins(const std::array<std::optional<PinClaim>, kChoiceCount>& before);
  std::array<std::optional<PinClaim>, kChoiceCount> claims() const;
  void fillAddresses();
  void notify(const Change& c);

  const Chip* chip_;
  bool switching_ = false;
  std::array<std::string, 3> texts_;
  std::array<int, kChoiceCount> choices_;
  std::array<bool, kChoiceCount> enabled_;
  Settings settings_;
  int nbVariables_ = 2;
  bool dispatch_ = false;
  std::vector<GprRow> gpr_;
  std::vector<EepromRow> eeprom_;
  std::vector<DelayRow> delays_;

  // By id, ascending (ids only grow); shared, so that a listener told of a
  // change outlives its own unsubscribing meanwhile.
  std::vector<std::pair<int, std::shared_ptr<const Listener>>> listeners_;
  int nextListenerId_ = 1;
  // Counts subscriptions and unsubscriptions, so that a change told knows the list moved.
  std::uint64_t listenerGeneration_ = 0;
  int togetherDepth_ = 0;
  bool heldChange_ = false;
  bool heldChip_ = false;
};

// Two upper-case hexadecimal digits.
std::string hex2(int value);
// A register address in upper-case hexadecimal: two digits, three past 0xFF
// ("110" in bank 2), as the variable table and the source write it.
std::string hexAddress(int address);

}  // namespace tavrune
