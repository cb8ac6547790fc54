// The analog select by PCFG on the 16F876A and 16F877A: every code of the
// data sheet's table makes a complete project with each of its inputs as
// the channel; inputs and references that no code makes, or a channel
// outside the code, are what the project misses, in both languages.

#include "rules/pcfgrules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/completeness.h"
#include "support/paramname.h"
#include "support/testchips.h"

namespace tavrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Complete, with a frequency for the ADC's clock and the ADC on, no input yet.
ProjectConfig adcProject(ChipId id) {
  // Checked for completeness before the ADC goes on, because the ADC without any analog input is
  // itself something the project misses. The frequency has to be there first, for the ADC's clock.
  ProjectConfig p = testing_support::completeProject(chipOf(id), {});
  EXPECT_TRUE(p.setSetting(Setting::Frequency, 4'000'000));
  EXPECT_THAT(missingFields(p), IsEmpty());
  EXPECT_TRUE(p.setSetting(Setting::AdcOn, 1));
  return p;
}

// Bit n of inputs stands for ANn, so 0x0B means AN0, AN1 and AN3. The references are vcfg flags
// and the channel is a plain AN number.
void choose(ProjectConfig& p, int inputs, int references, int channel) {
  p.changeTogether([&] {
    // A failed ASSERT leaves the lambda only: the remaining settings are skipped, but the calling
    // test goes on.
    ASSERT_TRUE(p.setSetting(Setting::Ansel, inputs));
    ASSERT_TRUE(p.setSetting(Setting::AdcReferences, references));
    ASSERT_TRUE(p.setSetting(Setting::AdcChannel, channel));
  });
}

class EveryCodeTest : public testing::TestWithParam<ChipId> {};

TEST_P(EveryCodeTest, EachInputOfEachCodeMakesACompleteProject) {
  const Chip& chip = chipOf(GetParam());
  int accepted = 0;
  for (const PcfgCode& code : chip.pcfgCodes) {
    // The analog inputs of this code as a bit mask, limited to the pins the chip has. This is why
    // codes that differ on the 16F877A can give the same mask on the 16F876A.
    const int inputs = chip.pcfgInputs(code);
    for (int channel = 0; channel < static_cast<int>(chip.analogPins.size()); ++channel) {
      // A channel outside the mask is a fault of its own, which RefusedSelectTest covers.
      if ((inputs >> channel & 1) == 0) continue;
      SCOPED_TRACE("PCFG " + pcfgBits(code.code) + " AN" + std::to_string(channel));
      // A new project for each channel, so that no setting is carried over from the previous one.
      ProjectConfig p = adcProject(chip.id);
      choose(p, inputs, code.references(), channel);
      EXPECT_EQ(pcfgFault(p), PcfgFault::None);
      EXPECT_THAT(missingFields(p), IsEmpty());
      // The code found is one of the same pins: on the 16F876A the first of those alike.
      const PcfgCode* found = projectPcfgCode(p);
      // Only the pins and references are compared, not the code number: several codes can describe
      // the same selection, and the search may return a different one from the code this pass
      // started with.
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(chip.pcfgInputs(*found), inputs);
      EXPECT_EQ(found->references(), code.references());
      // Counted so that the test cannot pass on an empty or shortened table. The sums below are 57
      // for the 16F877A and 45 for the 16F876A; codes with every pin digital add nothing to them.
      ++accepted;
    }
  }
  // The inputs of the table's rows, counted from its chan/ref column (877A),
  // or with AN5 to AN7 left out (876A).
  EXPECT_EQ(accepted, chip.analogPins.size() == 8 ? 8 + 7 + 5 + 4 + 3 + 2 + 6 + 6 + 5 + 4 + 3 + 2 + 1 + 1
                                                  : 5 + 4 + 5 + 4 + 3 + 2 + 3 + 5 + 4 + 3 + 3 + 2 + 1 + 1);
}

INSTANTIATE_TEST_SUITE_P(Chips, EveryCodeTest, testing::Values(ChipId::PIC16F876A, ChipId::PIC16F877A),
                         [](const testing::TestParamInfo<ChipId>& chipRow) {
                           // Names each instance after its chip, where gtest would otherwise
                           // number them.
                           return "PIC" + std::string(chipOf(chipRow.param).name);
                         });

// A selection the ADC cannot use. NoCode means that no row of the table has exactly these inputs
// and references. NotAnInput means that a code was found, but the channel is not among its inputs.
struct RefusedRow {
  const char* name;
  ChipId chip;
  int inputs;
  int references;
  int channel;
  PcfgFault fault;
  std::string english;
  std::string french;
};

class RefusedSelectTest : public testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedSelectTest, SaysWhyTheSelectIsNoCode) {
  const RefusedRow& row = GetParam();
  ProjectConfig p = adcProject(row.chip);
  choose(p, row.inputs, row.references, row.channel);
  EXPECT_EQ(pcfgFault(p), row.fault);
  // ElementsAre with one string demands exactly one message, so a selection without a code must
  // not be reported a second time for its channel.
  EXPECT_THAT(missingFields(p), ElementsAre(row.english));
  EXPECT_THAT(missingFields(p, UiLanguage::French), ElementsAre(row.french));
}

INSTANTIATE_TEST_SUITE_P(
    Selects, RefusedSelectTest,
    testing::Values(
        RefusedRow{"TwoInputsNoCodeHas", ChipId::PIC16F877A, 0b101, 0, 0, PcfgFault::NoCode,
                   "ADC: no PCFG code makes exactly AN0 (RA0), AN2 (RA2) analog with VREF = VDD/VSS",
                   "convertisseur : aucun code PCFG ne rend analogiques exactement AN0 (RA0), AN2 (RA2) avec "
                   "VREF = VDD/VSS"},
        // 0100's inputs, but no code has VREF- without VREF+.
        RefusedRow{
            "VrefMinusAlone", ChipId::PIC16F877A, 0x0B, vcfg::kVrefMinus, 0, PcfgFault::NoCode,
            "ADC: no PCFG code makes exactly AN0 (RA0), AN1 (RA1), AN3 (RA3) analog with VREF = VDD/RA2",
            "convertisseur : aucun code PCFG ne rend analogiques exactement AN0 (RA0), AN1 (RA1), AN3 "
            "(RA3) avec VREF = VDD/RA2"},
        // A reference's pin is no input: 0001 has AN3 digital.
        RefusedRow{
            "VrefPlusPinAlsoAnInput", ChipId::PIC16F877A, 0xFF, vcfg::kVrefPlus, 0, PcfgFault::NoCode,
            "ADC: no PCFG code makes exactly AN0 (RA0), AN1 (RA1), AN2 (RA2), AN3 (RA3), AN4 (RA5), AN5 "
            "(RE0), AN6 (RE1), AN7 (RE2) analog with VREF = RA3/VSS",
            "convertisseur : aucun code PCFG ne rend analogiques exactement AN0 (RA0), AN1 (RA1), AN2 "
            "(RA2), AN3 (RA3), AN4 (RA5), AN5 (RE0), AN6 (RE1), AN7 (RE2) avec VREF = RA3/VSS"},
        RefusedRow{
            "Ra5AloneOnThe876A", ChipId::PIC16F876A, 1 << 4, 0, 4, PcfgFault::NoCode,
            "ADC: no PCFG code makes exactly AN4 (RA5) analog with VREF = VDD/VSS",
            "convertisseur : aucun code PCFG ne rend analogiques exactement AN4 (RA5) avec VREF = VDD/VSS"},
        RefusedRow{"ChannelOutsideTheCode", ChipId::PIC16F877A, 0x0B, 0, 2, PcfgFault::NotAnInput,
                   "ADC channel AN2: not an analog input of PCFG 0100",
                   "canal AN2 du convertisseur : pas une entr\xE9"
                   "e analogique de PCFG 0100"},
        RefusedRow{"ChannelOnAReferencePin", ChipId::PIC16F877A, 0x03, vcfg::kVrefPlus | vcfg::kVrefMinus, 3,
                   PcfgFault::NotAnInput, "ADC channel AN3: not an analog input of PCFG 1101",
                   "canal AN3 du convertisseur : pas une entr\xE9"
                   "e analogique de PCFG 1101"},
        RefusedRow{"EveryPinDigital", ChipId::PIC16F877A, 0, 0, 0, PcfgFault::NotAnInput,
                   "ADC channel AN0: not an analog input of PCFG 0110",
                   "canal AN0 du convertisseur : pas une entr\xE9"
                   "e analogique de PCFG 0110"},
        RefusedRow{"ChannelOutsideOnThe876A", ChipId::PIC16F876A, 0x01, 0, 4, PcfgFault::NotAnInput,
                   "ADC channel AN4: not an analog input of PCFG 1110",
                   "canal AN4 du convertisseur : pas une entr\xE9"
                   "e analogique de PCFG 1110"}),
    testing_support::RowName{});

// With the ADC off there is no fault to report, yet the lookup still finds the code for no inputs,
// 0110. The 16F88 has no PCFG table, so the lookup gives null; AN0 with AN2, refused on the
// 16F877A, is accepted there.
TEST(PcfgRulesTest, TheAdcOffNeedsNoCodeAndTheOtherChipsNoTable) {
  ProjectConfig p = testing_support::completeProject(chipOf(ChipId::PIC16F877A), {});
  EXPECT_EQ(pcfgFault(p), PcfgFault::None);
  ASSERT_NE(projectPcfgCode(p), nullptr);
  EXPECT_EQ(projectPcfgCode(p)->code, 0x6) << "every pin digital";
  ProjectConfig f88;
  f88.setChip(ChipId::PIC16F88);
  ASSERT_TRUE(f88.setSetting(Setting::AdcOn, 1));
  ASSERT_TRUE(f88.setSetting(Setting::Ansel, 0b101));
  EXPECT_EQ(pcfgFault(f88), PcfgFault::None) << "ANSEL takes any pins";
  EXPECT_EQ(projectPcfgCode(f88), nullptr);
}

// On the 16F876A, codes that differ only by AN5 to AN7 are one choice, the first code of the same pins.
TEST(PcfgRulesTest, TheListHoldsEachSetOfPinsOnce) {
  // Reduces the returned pointers to code numbers, in the order of the list, because ElementsAre
  // checks the order too.
  const auto codesOf = [](ChipId id) {
    std::vector<int> codes;
    for (const PcfgCode* c : distinctPcfgCodes(chipOf(id))) codes.push_back(c->code);
    return codes;
  };
  EXPECT_THAT(codesOf(ChipId::PIC16F877A),
              ElementsAre(0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x8, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF));
  EXPECT_THAT(codesOf(ChipId::PIC16F876A), ElementsAre(0x0, 0x1, 0x4, 0x5, 0x6, 0x8, 0xD, 0xE, 0xF));
  EXPECT_THAT(distinctPcfgCodes(chipOf(ChipId::PIC16F88)), IsEmpty());
}

struct TextRow {
  const char* name;
  ChipId chip;
  int code;
  // French comes before English here, the reverse of RefusedRow. The rows are filled by position
  // and both fields are strings, so a swap would still compile.
  std::string french;
  std::string english;
};

class CodeTextTest : public testing::TestWithParam<TextRow> {};

// The text starts with the code in four binary digits, then gives the analog pins and the two
// reference voltages, the upper one first. French puts a space before the colon and the semicolon.
// Where the chip has several codes for the same pins, all of them open the text.
TEST_P(CodeTextTest, NamesTheAnalogPinsAndTheReferences) {
  const TextRow& row = GetParam();
  const Chip& chip = chipOf(row.chip);
  const PcfgCode* code = nullptr;
  for (const PcfgCode& c : chip.pcfgCodes)
    if (c.code == row.code) code = &c;
  // Ends the test if the chip's table lacks the row's code, before the pointer is dereferenced
  // below.
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(pcfgCodeText(chip, *code, UiLanguage::French), row.french);
  EXPECT_EQ(pcfgCodeText(chip, *code, UiLanguage::English), row.english);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CodeTextTest,
    testing::Values(
        TextRow{"Code0100", ChipId::PIC16F877A, 0x4,
                "0100 : AN0 (RA0), AN1 (RA1), AN3 (RA3) ; VREF = VDD/VSS",
                "0100: AN0 (RA0), AN1 (RA1), AN3 (RA3); VREF = VDD/VSS"},
        TextRow{"Code1000", ChipId::PIC16F877A, 0x8,
                "1000 : AN0 (RA0), AN1 (RA1), AN4 (RA5), AN5 (RE0), AN6 (RE1), AN7 (RE2) ; VREF = RA3/RA2",
                "1000: AN0 (RA0), AN1 (RA1), AN4 (RA5), AN5 (RE0), AN6 (RE1), AN7 (RE2); VREF = RA3/RA2"},
        // The codes alike on the 16F876A lead its item; the first is the one the source writes.
        TextRow{"Code1000On876A", ChipId::PIC16F876A, 0x8,
                "1000, 1011, 1100 : AN0 (RA0), AN1 (RA1), AN4 (RA5) ; VREF = RA3/RA2",
                "1000, 1011, 1100: AN0 (RA0), AN1 (RA1), AN4 (RA5); VREF = RA3/RA2"},
        TextRow{"Code0101", ChipId::PIC16F876A, 0x5, "0101 : AN0 (RA0), AN1 (RA1) ; VREF = RA3/VSS",
                "0101: AN0 (RA0), AN1 (RA1); VREF = RA3/VSS"},
        TextRow{"Code0110", ChipId::PIC16F877A, 0x6,
                "0110 : aucune entr\xE9"
                "e analogique ; VREF = VDD/VSS",
                "0110: no analog input; VREF = VDD/VSS"}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune
