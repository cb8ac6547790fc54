// The analog select by PCFG on the 16F876A and 16F877A, judged by gpsim:
// every pin of ports A and E an output driven high, the generated
// initialisation leaves the digital pins reading 1 and the analog ones 0,
// as the code chosen says (not 0x10 and 0x00, as ADCON1 leaves them after
// power-on); and a conversion on the channel chosen reads the voltage put
// on its pin.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/simulation.h"
#include "cli/toolreading.h"
#include "generator/asmsource.h"
#include "model/projectconfig.h"
#include "support/testchips.h"
#include "support/usercode.h"

namespace tavrune {
namespace {

using testing_support::has;
using testing_support::registerValue;
using testing_support::symbolAddress;

// The data sheet's PCFG table, written out again here so that the chip
// table is checked against it rather than against itself: AN7 to AN0, A an
// analog input, V+ and V- the references' pins (analog as well), D digital.
struct DataSheetRow {
  int code;
  const char* pins;  // AN7 first
};
constexpr DataSheetRow kDataSheet[] = {
    {0x0, "AAAAAAAA"}, {0x1, "AAAA+AAA"}, {0x2, "DDDAAAAA"}, {0x3, "DDDA+AAA"}, {0x4, "DDDDADAA"},
    {0x5, "DDDD+DAA"}, {0x6, "DDDDDDDD"}, {0x8, "AAAA+-AA"}, {0x9, "DDAAAAAA"}, {0xA, "DDAA+AAA"},
    {0xB, "DDAA+-AA"}, {0xC, "DDDA+-AA"}, {0xD, "DDDD+-AA"}, {0xE, "DDDDDDDA"}, {0xF, "DDDD+-DA"},
};

// Bit n set: ANn analog (an input or a reference); and as the model keeps them.
int analogOf(const DataSheetRow& row) {
  int analog = 0;
  for (int n = 0; n < 8; ++n)
    if (row.pins[7 - n] != 'D') analog |= 1 << n;
  return analog;
}
int inputsOf(const DataSheetRow& row) {
  int inputs = 0;
  for (int n = 0; n < 8; ++n)
    if (row.pins[7 - n] == 'A') inputs |= 1 << n;
  return inputs;
}
int referencesOf(const DataSheetRow& row) {
  return (row.pins[7 - 3] == '+' ? vcfg::kVrefPlus : 0) | (row.pins[7 - 2] == '-' ? vcfg::kVrefMinus : 0);
}

// A complete project at 4 MHz, every pin of ports A and E an output at 1
// where the ADC leaves it free.
ProjectConfig projectOf(ChipId id) {
  ProjectConfig p = testing_support::completeProject(chipOf(id), {});
  EXPECT_TRUE(p.setSetting(Setting::Frequency, 4'000'000));
  return p;
}
void outputsHigh(ProjectConfig& p) {
  for (const Port& port : p.chip().ports) {
    if (port.letter != "A" && port.letter != "E") continue;
    for (const PortBit& b : port.bits) {
      if (p.pinClaim(b.direction)) continue;
      p.assign(b.direction, 0);
      p.assign(b.level, 1);
    }
  }
}

struct PortsRow {
  std::string name;
  ChipId chip;
  int code;  // -1: the ADC off
};

class PcfgPortsTest : public ChipToolchain, public testing::WithParamInterface<PortsRow> {};

TEST_P(PcfgPortsTest, DigitalPinsReadHighAndAnalogPinsZero) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const PortsRow& row = GetParam();
  ProjectConfig p = projectOf(row.chip);
  const bool forty = row.chip == ChipId::PIC16F877A;
  int analog = 0;  // ANn as the data sheet has it, the chip's channels only
  if (row.code >= 0) {
    const DataSheetRow* sheet = nullptr;
    for (const DataSheetRow& r : kDataSheet)
      if (r.code == row.code) sheet = &r;
    ASSERT_NE(sheet, nullptr);
    const int channels = forty ? 0xFF : 0x1F;
    analog = analogOf(*sheet) & channels;
    ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
    ASSERT_TRUE(p.setSetting(Setting::Ansel, inputsOf(*sheet) & channels));
    ASSERT_TRUE(p.setSetting(Setting::AdcReferences, referencesOf(*sheet)));
  }
  outputsHigh(p);
  const UiLanguage language = UiLanguage::English;
  const AsmSource generated = BuildAsmSource(p, language);
  // All digital with the ADC on leaves no channel to convert: incomplete, yet written.
  EXPECT_EQ(generated.incomplete, row.code == 0x6);
  // The pins the ADC takes are made outputs at 1 as well, so that they read 0 only if analog.
  const std::string source = testing_support::withUserCode(
      joinAsmLines(generated.lines), language, {},
      {"\tbsf STATUS,RP0", "\tbcf STATUS,RP1", "\tclrf TRISA", forty ? "\tclrf TRISE" : "\tnop",
       "\tbcf STATUS,RP0", "\tmovlw 0xFF", "\tmovwf PORTA", forty ? "\tmovwf PORTE" : "\tnop", "driven",
       "\tgoto driven"});
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> listing = assemble(dir, source);
  ASSERT_TRUE(listing);
  const std::optional<int> main = symbolAddress(*listing, testing_support::mainLabel(language));
  const std::optional<int> driven = symbolAddress(*listing, "driven");
  ASSERT_TRUE(main && driven);
  std::ostringstream commands;
  commands << std::hex << "break e 0x" << *main << "\nbreak e 0x" << *driven << "\nrun\nadcon1\nporta\n"
           << (forty ? "porte\n" : "") << "run\nporta\n"
           << (forty ? "porte\n" : "") << "quit\n";
  const std::string sim = simulate(dir, p.chip(), commands.str());
  ASSERT_FALSE(has(sim, "***ERROR")) << sim;
  const std::vector<int> porta = testing_support::registerValues(sim, "porta");
  const std::vector<int> porte = testing_support::registerValues(sim, "porte");
  const std::optional<int> adcon1 = registerValue(sim, "adcon1");
  ASSERT_EQ(porta.size(), 2u) << sim;
  ASSERT_EQ(porte.size(), forty ? 2u : 0u) << sim;
  ASSERT_TRUE(adcon1) << sim;
  // Where codes make the same pins (AN5 to AN7 aside, on the 16F876A), the first of them.
  int written = 0x6;
  for (const DataSheetRow& r : kDataSheet) {
    if (row.code < 0) break;
    if ((analogOf(r) & (forty ? 0xFF : 0x1F)) == analog &&
        referencesOf(r) == p.setting(Setting::AdcReferences)) {
      written = r.code;
      break;
    }
  }
  EXPECT_EQ(*adcon1 & 0x0F, written);

  // RA0 to RA3 and RA5 are AN0 to AN4, RE0 to RE2 AN5 to AN7. RA4, open
  // drain, is left out.
  int digitalA = 0x2F;
  for (int n = 0; n < 5; ++n)
    if (analog >> n & 1) digitalA &= ~(1 << (n == 4 ? 5 : n));
  const int digitalE = ~(analog >> 5) & 0x07;
  // After the initialisation: the project's outputs, the free pins, read 1.
  int freeA = 0;
  for (const PortBit& b : p.chip().ports.front().bits)
    if (!p.pinClaim(b.direction) && b.bit != 4) freeA |= 1 << b.bit;
  EXPECT_EQ(freeA & ~digitalA, 0) << "a pin the ADC leaves free is digital";
  EXPECT_EQ(porta[0] & freeA, freeA) << sim;
  // Every pin driven high: the digital ones read 1, the analog ones 0.
  EXPECT_EQ(porta[1] & 0x2F, digitalA) << sim;
  if (forty) {
    EXPECT_EQ(porte[1] & 0x07, digitalE) << sim;
  }
}

// Every code but 1100 and 1101, where gpsim makes one pin more analog than
// the data sheet (AN5 at 1100, AN4 at 1101), and the ADC off.
std::vector<PortsRow> portsRows() {
  std::vector<PortsRow> rows;
  for (ChipId chip : {ChipId::PIC16F876A, ChipId::PIC16F877A}) {
    const std::string name = chip == ChipId::PIC16F876A ? "F876A" : "F877A";
    rows.push_back({name + "AdcOff", chip, -1});
    for (const DataSheetRow& r : kDataSheet) {
      if (r.code == 0xC || r.code == 0xD) continue;
      std::string bits;
      for (int b = 3; b >= 0; --b) bits += (r.code >> b & 1) ? '1' : '0';
      rows.push_back({name + "Pcfg" + bits, chip, r.code});
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Codes, PcfgPortsTest, testing::ValuesIn(portsRows()),
                         [](const testing::TestParamInfo<PortsRow>& row) { return row.param.name; });

// A voltage on the channel's pin (and on the references' pins), converted.
struct ConversionRow {
  std::string name;
  ChipId chip;
  int code;
  int channel;
  bool right;                                               // ADFM
  std::vector<std::tuple<std::string, std::string>> volts;  // gpsim's pin, volts
  int result;                                               // ADRESH:ADRESL, 10 bits justified as ADFM says
};

class PcfgConversionTest : public ChipToolchain, public testing::WithParamInterface<ConversionRow> {};

TEST_P(PcfgConversionTest, TheChannelChosenIsConverted) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const ConversionRow& row = GetParam();
  ProjectConfig p = projectOf(row.chip);
  const DataSheetRow* sheet = nullptr;
  for (const DataSheetRow& r : kDataSheet)
    if (r.code == row.code) sheet = &r;
  ASSERT_NE(sheet, nullptr);
  const int channels = row.chip == ChipId::PIC16F877A ? 0xFF : 0x1F;
  ASSERT_TRUE(p.setSetting(Setting::AdcOn, 1));
  ASSERT_TRUE(p.setSetting(Setting::Ansel, inputsOf(*sheet) & channels));
  ASSERT_TRUE(p.setSetting(Setting::AdcReferences, referencesOf(*sheet)));
  ASSERT_TRUE(p.setSetting(Setting::AdcChannel, row.channel));
  ASSERT_TRUE(p.setSetting(Setting::AdcRightJustified, row.right ? 1 : 0));
  outputsHigh(p);
  const UiLanguage language = UiLanguage::English;
  const AsmSource generated = BuildAsmSource(p, language);
  ASSERT_FALSE(generated.incomplete);
  const std::string source =
      testing_support::withUserCode(joinAsmLines(generated.lines), language, {},
                                    {"\tbcf STATUS,RP0", "\tbcf STATUS,RP1", "\tbsf ADCON0,GO", "wait",
                                     "\tbtfsc ADCON0,GO", "\tgoto wait", "done", "\tgoto done"});
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> listing = assemble(dir, source);
  ASSERT_TRUE(listing);
  const std::optional<int> done = symbolAddress(*listing, "done");
  ASSERT_TRUE(done);
  // gpsim reads a stimulus only from a command file; an analog one needs a period.
  std::ostringstream stimuli;
  for (const auto& [pin, volts] : row.volts)
    stimuli << "stimulus asynchronous_stimulus\ninitial_state " << volts
            << "\nstart_cycle 0\nperiod 100000\nanalog\n{ 10, " << volts << " }\nname s_" << pin
            << "\nend\nnode n_" << pin << "\nattach n_" << pin << " s_" << pin << " " << pin << "\n";
  ASSERT_TRUE(testing_support::putFile(dir / "stimuli.stc", stimuli.str()));
  std::ostringstream commands;
  // gpsim names ADRESH "adres" on these chips.
  commands << "break e 0x" << std::hex << *done << "\nrun\nadcon0\nadres\nadresl\nquit\n";
  const std::string sim = simulate(dir, p.chip(), commands.str(), "stimuli.stc");
  const std::optional<int> adcon0 = registerValue(sim, "adcon0");
  const std::optional<int> high = registerValue(sim, "adres");
  const std::optional<int> low = registerValue(sim, "adresl");
  ASSERT_TRUE(has(sim, "Hit a Breakpoint!") && adcon0 && high && low) << sim;
  EXPECT_EQ(*adcon0 >> 3 & 7, row.channel);
  const int result = row.right ? (*high << 8 | *low) : (*high << 2 | *low >> 6);
  EXPECT_NEAR(result, row.result, 2) << sim;
}

// 1023 x (V - VREF-) / (VREF+ - VREF-), VDD 5 V.
INSTANTIATE_TEST_SUITE_P(
    Channels, PcfgConversionTest,
    testing::Values(
        ConversionRow{"F877AAn5OnRe0", ChipId::PIC16F877A, 0x9, 5, false, {{"porte0", "2.0"}}, 409},
        ConversionRow{
            "F877AAn7OnRe2", ChipId::PIC16F877A, 0x0, 7, true, {{"porte2", "4.0"}, {"porte0", "1.0"}}, 818},
        ConversionRow{"F877AAn0BetweenBothReferences",
                      ChipId::PIC16F877A,
                      0x8,
                      0,
                      true,
                      {{"porta0", "1.25"}, {"porta3", "2.5"}, {"porta2", "0.5"}},
                      384},
        ConversionRow{"F876AAn4OnRa5WithVrefPlus",
                      ChipId::PIC16F876A,
                      0x1,
                      4,
                      true,
                      {{"porta5", "1.25"}, {"porta3", "2.5"}},
                      512},
        ConversionRow{
            "F876AAn1", ChipId::PIC16F876A, 0x4, 1, false, {{"porta1", "3.0"}, {"porta0", "0.5"}}, 614}),
    [](const testing::TestParamInfo<ConversionRow>& row) { return row.param.name; });

}  // namespace
}  // namespace tavrune
