#pragma once
// The chips Tavrune configures, one row each: pins, port bits, what the fuses
// take, the configuration words with gputils' header symbols, the registers
// the source writes, the variable registers and the EEPROM. The model, the
// project file, the rules, the generator, the pin table and the windows ask
// this table; nothing else knows which chip is which.
//
// Adding a chip: write its arrays and its row in chiptable.cpp, give it a
// ChipId, and list it in allChips(). A field it has that no chip had yet
// goes at the end of chips/field.h.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "chips/field.h"
#include "chips/setting.h"

namespace tavrune {

enum class ChipId { PIC16F84A, PIC16F627A, PIC16F628A, PIC16F648A, PIC16F87, PIC16F88, PIC16F876A, PIC16F877A };

// One setting of a configuration field: the value text that the header's
// symbol is made of ("ON", "XT"...) and the field's bits of the word with it.
struct ConfigSetting {
  std::string_view text;
  int bits;
  bool internal = false;      // the internal oscillator: its frequency is Chip::internalFrequencies'
  std::string_view item = {};  // step 2's caption of the choice where it is not the window's own
};

// A field of a configuration word. Its symbol is prefix + text + suffix
// ("_CP_" "ON" "", "_" "XT" "_OSC"), as the chip's gputils header names it.
struct ConfigField {
  Field field;
  std::string_view prefix;
  std::string_view suffix;
  int mask;                                 // the bits of the word the field decides
  std::span<const ConfigSetting> settings;  // by choice
};

// A configuration word at its address (0x2007); a chip may have two, whose
// header symbols name them (_CONFIG1, _CONFIG2).
struct ConfigWord {
  int address;
  std::span<const ConfigField> fields;  // in the order of the __config line
};

// A pin that a fuse takes from the port while the fuse has one of the items.
struct PinTaker {
  Field direction;  // the TRIS field of the pin
  Field fuse;
  std::span<const int> items;  // the fuse's choices that take the pin
  std::string_view reason;     // catalogue key of window "Chip" saying why
};

// One bit of a port.
struct PortBit {
  int bit;  // 7 to 0
  Field direction;
  Field level;
  std::string_view label;      // as the source's comments name it: "RA4/T0CKI"
  bool inputOnly = false;      // RA5 of the family: input or not connected, no level
  std::string_view note = {};  // catalogue key of window "Chip" said beside the pin in step 4, or empty
  bool openDrain = false;      // drives 0 only: a 1 needs a pull-up (RA4 but on the 16F87/88)
};

// A port; its two registers' addresses, and so their banks, are those
// Chip::registers gives for name and trisName.
struct Port {
  std::string_view letter;        // "A" to "E"
  std::string_view name;          // "PORTA"
  std::string_view trisName;      // "TRISA"
  std::span<const PortBit> bits;  // highest first; bits not listed do not exist
  // A bit of the TRIS register that is no pin's direction, set while the
  // setting is 1: TRISE's PSPMODE (bit 4). -1 where there is none.
  int modeBit = -1;
  Setting modeSetting = Setting::PspOn;
  std::string_view modeName = {};
  // The register's bits from 7 down that the port sets itself (TRISE's IBF,
  // OBF, IBOV): written as 0, and named so.
  std::span<const std::string_view> statusBits = {};
};

// A pin of the package. Port pins name their direction field; the others
// their role for the pin table ("Mclr", "Vss", "Vdd", "Osc1", "Osc2").
struct ChipPin {
  int number;
  std::string_view name;  // "RA5/MCLR/VPP", "RB4/PGM", "RA6/OSC2/CLKOUT"
  std::optional<Field> direction;
  std::string_view role;
  std::string_view shared;  // catalogue key of a peripheral sharing the pin, or empty
};

// The peripherals a chip may have. Timer2 takes no pin but has its settings
// and interrupt like the others.
enum class Peripheral { Comparators, Vref, Usart, Timer1, Timer2, Ccp1, Adc, Ccp2, Mssp, Psp };

// A pin a peripheral takes while its setting has one of the values, or,
// for a mask (ANSEL), while the setting has the bit; and, where a fuse
// moves the peripheral (CCPMX), only while the fuse has one of its items
// (-1, not chosen, stands for the erased bit).
struct PeripheralPin {
  Setting setting;
  std::span<const int> values;
  Field direction;        // the TRIS field of the pin
  bool drives;            // the peripheral drives the pin: an output (TRIS 0), else an input
  std::string_view role;  // catalogue key of window "Chip" naming what the pin is for
  // The interrupt enables of what happens on the pin, for the pin view.
  std::span<const Setting> interrupts = {};
  int bit = -1;  // >= 0: the bit of the setting that takes the pin; values are not read
  std::optional<Field> fuse = std::nullopt;
  std::span<const int> fuseItems = {};
};

// A peripheral: on while its mode setting has none of the off values.
struct PeripheralRow {
  Peripheral id;
  std::string_view name;  // "USART", in messages
  Setting mode;
  std::span<const int> offValues;
  std::span<const std::string_view> registers;  // those it writes, in Chip::registers
  std::span<const PeripheralPin> pins;          // in claim order: an earlier row holds a pin first
};

// A bit of PIE1 (or PIE2) and the flag of PIR1 (PIR2) it lets through.
struct PeripheralInterrupt {
  Setting enable;
  std::string_view bit;             // "RCIE"
  int position;                     // bit of the enable and flag registers
  std::string_view flag;            // "RCIF"
  std::optional<Peripheral> needs;  // available only while it is on; always when empty
  std::string_view clears;          // catalogue key of window "Source": what clears the flag
  std::string_view enableRegister = "PIE1";
  std::string_view flagRegister = "PIR1";
};

// A capture/compare/PWM module: CCP1 on today's chips, CCP2 beside it on the
// 16F876A/877A. Each has its own settings and registers; capture and compare
// count Timer1, PWM runs on Timer2, which the modules share. Texts about a
// module take its name.
struct CcpModule {
  std::string_view name;                        // "CCP1"
  Peripheral peripheral;                        // its row: on or off, its pins and registers
  Setting mode;                                 // ccp1:: codes, the same on every module
  Setting value;                                // the compare value, or the 10-bit PWM duty
  Setting interrupt;                            // the enable of its flag (CCP1IE)
  std::string_view control;                     // "CCP1CON"
  std::string_view low;                         // "CCPR1L"
  std::string_view high;                        // "CCPR1H"
  std::array<std::string_view, 8> controlBits;  // the control register's, bit 7 first
};

// A code of ADCON1's PCFG on a chip where one code picks the analog pins and
// the references together (the 16F876A/877A), as the data sheet's table has it.
struct PcfgCode {
  int code;                // PCFG3:PCFG0
  int analog;              // bit n: ANn an analog input (a reference's pin is not one)
  bool vrefPlus = false;   // VREF+ on its pin, else VDD
  bool vrefMinus = false;  // VREF- on its pin, else VSS
  // VCFG-style references: vcfg::kVrefPlus and kVrefMinus.
  int references() const { return (vrefPlus ? 2 : 0) | (vrefMinus ? 1 : 0); }
};

// A register the generated source writes, and the bank it lies in: its
// address's bits 8 and 7 (the chip table test holds them to it).
struct ChipRegister {
  std::string_view name;
  int address;
  int bank;
};

// A block of variable registers; the table's rows fill the blocks in order.
struct VariableBlock {
  int first;              // register address of the block's first row
  int count;              // rows
  bool shared;            // seen in every bank
  std::string_view note;  // catalogue key of window "Source" for its CBLOCK line, or empty
};

// A record of the project file and its number within its section: "[3.2]"
// is record 2 of section 3.
struct FieldRecord {
  int number = 0;
  Field field = Field::CP;
};
struct SettingRecord {
  int number = 0;
  Setting setting = Setting::Frequency;
};

// A section of choices and its records. The file's sections by number:
// 2 to 8 the chip's choices (fuses, OPTION_REG, TRISA, PORTA, TRISB, PORTB,
// INTCON), 9 the variables, 10 the EEPROM, 11 the end mark, 12 the
// peripheral settings, 13 the program's own (interrupt dispatch [13.1],
// later delays); 14 to 19 are kept for the directions and levels of ports
// C, D and E.
struct ChoiceSection {
  int number = 0;
  std::span<const FieldRecord> records;
};

struct Chip {
  ChipId id = ChipId::PIC16F84A;
  std::string_view name = {};         // "16F628A": [0.5] of the file, messages
  std::string_view displayName = {};  // "PIC 16F628A", the list of step 1
  std::string_view processor = {};    // "16F628A", the List p= line
  std::string_view include = {};      // "p16F628A.inc"
  int programWords = 0;
  int banks = 0;
  // The choices the project file stores, section by section in file order;
  // a field the chip lacks is in none of them.
  std::span<const ChoiceSection> sections = {};
  std::span<const ConfigWord> configWords = {};
  int oscillatorModes = 0;
  std::span<const Port> ports = {};  // A, B, and on larger chips C to E
  std::span<const PinTaker> takers = {};
  std::span<const ChipPin> pins = {};  // pin 1 to the last, a DIP counter-clockwise from the notch
  std::span<const ChipRegister> registers = {};
  // CMCON and its value turning the comparators off; empty on a chip without them.
  std::string_view comparatorRegister = {};
  int comparatorsOff = 0;
  std::span<const VariableBlock> variables = {};
  int variableRows = 0;
  int eepromBytes = 0;
  // In claim order; empty on a chip without peripherals, which has no settings either.
  std::span<const PeripheralRow> peripherals = {};
  std::span<const PeripheralInterrupt> peripheralInterrupts = {};  // PIE1 then PIE2, highest bit first
  double supplyMin = 0;                                            // volts, the data sheet's range
  double supplyMax = 0;
  std::string_view intconBit6 = {};  // "EEIE" or "PEIE"
  // The settings section 12 of the file stores, in its order, each with its
  // record number; a chip without peripherals has none.
  std::span<const SettingRecord> settings = {};
  // The internal oscillator's frequencies in Hz: one where it is fixed, else
  // by OSCCON's IRCF (Setting::Ircf).
  std::span<const int> internalFrequencies = {};
  // The register that makes pins analog (ANSEL), and the pin of each of its
  // bits: analogPins[n] is the TRIS field of ANn. Empty without one.
  std::string_view analogRegister = {};
  std::span<const Field> analogPins = {};
  // Timer0's bits of INTCON as the header names them: TMR0IE and TMR0IF on
  // the 16F87 and 16F88, T0IE and T0IF elsewhere.
  bool tmr0Bits = false;
  // The pin diagram that "Brochage" of steps 4 and 6 opens shows this chip;
  // for another one they open the pin view.
  bool pinPicture = false;
  // Step 2's list of the oscillator modes (window "Form2" of the catalogue).
  std::string_view oscillatorItems = "RadioGroup1OSC";
  // The CCP modules, in register order; empty on a chip without one.
  std::span<const CcpModule> ccpModules = {};
  // The ANn channels whose pins the ADC's references take (VCFG1's VREF+,
  // VCFG0's VREF-): the analog select makes them analog as well. -1 without.
  int vrefPlusChannel = -1;
  int vrefMinusChannel = -1;
  // Where the analog select is ADCON1's PCFG: its codes, of which the
  // project's analog pins and references choose one. Empty where
  // analogRegister has a bit per pin.
  std::span<const PcfgCode> pcfgCodes = {};
  // INTCON's bit 6 is PEIE, which lets the PIE registers' enables through;
  // else it is the 16F84A's EEIE, the EEPROM write's own enable, whose flag
  // lies in EECON1. intconBit6 is its name.
  bool peie = false;
  // The voltage reference's bits begin with this: VREN, VROE, VRR, VR3:VR0
  // on the 16F627A/628A/648A, CVREN... on the 16F87/88 (their headers).
  std::string_view vrefBitPrefix = {};
  // Step 8's picture of the interrupt logic shows this chip's INTCON.
  bool interruptLogicPicture = false;
  // The LF parts' lowest supply (the data sheets' 2.0 V): what step 3 bis
  // takes as VDD for the voltage reference, up to supplyMax.
  double supplyMinLf = 0;
  // The pins a comparator mode may take, RA3 to RA0; empty without comparators.
  std::span<const Field> comparatorPins = {};
  // The comparator modes' texts are the catalogue keys ("ComboCm", "Cm1",
  // "ComparatorMode1") with this after their name: empty for the family's
  // modes, "Xa" for the 16F876A/877A's, whose codes mean other modes.
  std::string_view comparatorTexts = {};
  // The mode that compares with the voltage reference, which must then be
  // on, and the modes whose inputs CIS switches (bit n: mode n).
  int referenceMode = 2;
  int cisModes = 0b0000'0110;
  // Settings that section 13 of the file stores, each with its record number:
  // the 16F84A's frequency ([13.2]), which the other chips keep in section 12.
  std::span<const SettingRecord> programSettings = {};
  // Where the interrupt routine keeps PCLATH, on a chip of more than one
  // page: 0xA0 in bank 1 on the 16F648A, 16F87 and 16F88, beside every
  // variable of step 9; the shared block's last register where the table
  // leaves it out for this. 0 on a chip of one page.
  int pclathTemp = 0;

  // Whether the chip has the field at all.
  bool has(Field f) const;
  // Radio items of the field on this chip (OSC has 8 on the family).
  int itemCount(Field f) const;
  // The name messages use: fieldName(), with PEIE for bit 6 of the family's INTCON.
  std::string_view fieldName(Field f) const;
  // How many fields the sections hold, and the fields in file order, the
  // sections one after the other.
  int fieldCount() const;
  class Fields;
  Fields fields() const;
  // The port bit of a direction or level field; nullptr when the chip lacks it.
  const PortBit* portBit(Field directionOrLevel) const;
  bool openDrain(Field directionOrLevel) const;
  // The register address of a table row (0-based), and the row of an address (-1 if none).
  int variableAddress(int row) const;
  int variableRow(int address) const;
  // Whether the variable register at address is seen in every bank.
  bool variableBlockShared(int address) const;
  bool hasPeripherals() const { return !peripherals.empty(); }
  // Whether the pins ADCON1's PCFG makes analog are chosen by one code of the table.
  bool pcfgSelect() const { return !pcfgCodes.empty(); }
  // The code of exactly those analog inputs (bit n ANn, of the channels the
  // chip has) and references (vcfg:: bits), or nullptr when the table has none.
  const PcfgCode* pcfgCode(int inputs, int references) const;
  // Otherwise the code with those references whose inputs hold the ones
  // asked for with the fewest others; the all-digital code when none does.
  const PcfgCode& nearestPcfgCode(int inputs, int references) const;
  // The channels a code makes analog inputs on this chip (AN5 to AN7 only where they exist).
  int pcfgInputs(const PcfgCode& code) const { return code.analog & ((1 << analogPins.size()) - 1); }
  // Pages of 2K words of program memory, which a goto or call leaves by PCLATH.
  int programPages() const { return (programWords + 2047) / 2048; }
  // Whether the chip has the setting, in section 12 or section 13.
  bool has(Setting s) const;
  // The ANn channel of a pin, or -1.
  int analogChannel(Field direction) const;
  // The row of the peripheral, or nullptr when the chip lacks it.
  const PeripheralRow* peripheral(Peripheral id) const;
  // Whether a comparator mode may take the pin.
  bool comparatorPin(Field direction) const;
  // The CCP module whose mode, value or interrupt the setting is, or nullptr.
  const CcpModule* ccpOf(Setting s) const;
  // The PIE1 (PIE2) bit of an enable setting, or nullptr.
  const PeripheralInterrupt* interrupt(Setting enable) const;
  // The register's bank, or -1.
  int registerBank(std::string_view name) const;
  // The register's address, or -1 when the chip has no such register.
  int registerAddress(std::string_view name) const;
  // The pin's label as the source's comments name it.
  std::string_view pinLabel(Field directionOrLevel) const;
  // The pin's own name, the label's first part: "RB3" of "RB3/PGM/CCP1".
  std::string_view pinName(Field directionOrLevel) const;
};

// The fields of a chip's sections in file order, for range-for.
class Chip::Fields {
 public:
  class Iterator {
   public:
    Iterator(std::span<const ChoiceSection> sections, std::size_t section) : sections_(sections), section_(section) {
      skipEmpty();
    }
    Field operator*() const { return sections_[section_].records[record_].field; }
    Iterator& operator++() {
      ++record_;
      skipEmpty();
      return *this;
    }
    bool operator==(const Iterator& other) const { return section_ == other.section_ && record_ == other.record_; }

   private:
    void skipEmpty() {
      while (section_ < sections_.size() && record_ >= sections_[section_].records.size()) {
        ++section_;
        record_ = 0;
      }
    }
    std::span<const ChoiceSection> sections_;
    std::size_t section_;
    std::size_t record_ = 0;
  };
  explicit Fields(std::span<const ChoiceSection> sections) : sections_(sections) {}
  Iterator begin() const { return {sections_, 0}; }
  Iterator end() const { return {sections_, sections_.size()}; }

 private:
  std::span<const ChoiceSection> sections_;
};

inline Chip::Fields Chip::fields() const { return Fields(sections); }

const Chip& chipOf(ChipId id);
// Every chip, in the order of step 1's list.
std::span<const Chip> allChips();
// The chip of a name as [0.5] stores it ("16F84A"), or nullptr.
const Chip* findChip(std::string_view name);

// The configuration word's value for the choices choiceOf(Field) gives; the
// bits of a field not chosen (-1) stay at their erased 1.
template <typename ChoiceOf>
int configWordValue(const ConfigWord& word, ChoiceOf choiceOf) {
  int value = 0x3FFF;
  for (const ConfigField& f : word.fields) {
    const int choice = choiceOf(f.field);
    if (choice < 0 || choice >= static_cast<int>(f.settings.size())) continue;
    value = (value & ~f.mask) | f.settings[static_cast<std::size_t>(choice)].bits;
  }
  return value;
}

}  // namespace tavrune
