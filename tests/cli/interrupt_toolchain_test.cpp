// The generated interrupt routine with one block per source, assembled by
// gpasm and run in gpsim: a source made to fire while the main program holds
// bank 1 (and page 1 where there is one) reaches its block and only its
// block, and Timer1's block makes the period repeat to the cycle.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/simulation.h"
#include "generator/asmsource.h"
#include "generator/interruptsources.h"
#include "model/projectconfig.h"
#include "support/paramname.h"
#include "support/tempfolder.h"
#include "support/usercode.h"

namespace tavrune {
namespace {

using testing_support::has;
using testing_support::linesOf;
using testing_support::symbolAddress;

// The choice of a fuse whose text is wanted, else its first.
int fuseChoice(const ConfigField& f, std::string_view wanted) {
  for (std::size_t i = 0; i < f.settings.size(); ++i)
    if (f.settings[i].text.starts_with(wanted)) return static_cast<int>(i);
  return 0;
}

// A complete project on an HS crystal with every pin an input, Timer0 on
// T0CKI (which sees no edge), and no interrupt enabled yet.
ProjectConfig quietProject(ChipId id, int frequency) {
  ProjectConfig p;
  p.setChip(id);
  p.setText(TextField::ProjectName, "blocks");
  p.setText(TextField::Author, "test");
  p.setText(TextField::Date, "31/12/2026");
  for (Field f : p.chip().fields())
    if (!isLevel(f)) p.assign(f, 1);
  for (const ConfigWord& word : p.chip().configWords)
    for (const ConfigField& f : word.fields)
      p.assign(f.field, fuseChoice(f, f.field == Field::OSC ? "HS" : f.field == Field::MCLRE ? "ON" : "OFF"));
  for (Field f : {Field::T0IE, Field::INTE, Field::RBIE}) p.assign(f, 0);
  p.assign(Field::EEIE, 0);
  p.assign(Field::GIE, 1);
  if (p.chip().hasPeripherals()) {
    EXPECT_TRUE(p.setSetting(Setting::Frequency, frequency));
  }
  p.setDispatch(true);
  return p;
}

// Every source that can be made to fire, on: the peripherals set so that
// none fires by itself within the test (Timer1 and CCP1 a count of 65536
// away, Timer2 at its slowest, the comparators with still inputs, the USART
// receiving nothing). TXIF is set whenever the transmitter is idle: only
// with transmit.
ProjectConfig allSources(ChipId id, bool transmit) {
  ProjectConfig p = quietProject(id, 4'000'000);
  const auto put = [&](Setting s, int v) {
    EXPECT_TRUE(p.setSetting(s, v)) << settingInfo(s).name << " " << v;
  };
  for (Field f : {Field::T0IE, Field::INTE, Field::RBIE}) p.assign(f, 1);
  if (!p.chip().hasPeripherals()) return p;  // gpsim's 16F84 aborts on GIE with EEIE
  p.assign(Field::EEIE, 1);                  // PEIE
  put(Setting::Timer1Mode, timer1::Internal);
  put(Setting::Timer1Start, 0);
  put(Setting::Timer2On, 1);
  put(Setting::Timer2Prescaler, 2);
  put(Setting::Timer2Postscaler, 15);
  put(Setting::Pr2, 255);
  put(Setting::Ccp1Mode, ccp1::CompareInterrupt);
  put(Setting::Ccp1Value, 0xFFFF);
  // One comparator, RA1 against RA2; on the 16F876A/877A every mode but
  // off reads RA0, which the ADC's AN0 takes there.
  put(Setting::ComparatorMode, p.chip().pcfgSelect() ? kComparatorsOff : 5);
  put(Setting::UsartMode, usart::Asynchronous);
  put(Setting::BaudWanted, 9600);
  put(Setting::UsartReceive, 1);
  if (transmit) put(Setting::UsartTransmit, 1);
  if (p.chip().has(Setting::AdcOn)) {
    put(Setting::AdcOn, 1);
    put(Setting::Ansel, 1);
  }
  for (const PeripheralInterrupt& i : p.chip().peripheralInterrupts)
    if (p.interruptAvailable(i.enable) && (i.enable != Setting::Txie || transmit)) put(i.enable, 1);
  return p;
}

// The main program's lines up to the trigger: PCLATH and a jump to page 1
// where the chip has one, then bank 1.
std::vector<std::string> intoBank1(const Chip& chip) {
  std::vector<std::string> lines;
  if (savesPclath(chip)) lines = {"\tmovlw 0x08", "\tmovwf PCLATH", "\tgoto page1", "\torg 0x0800", "page1"};
  lines.emplace_back("\tbsf STATUS,RP0");
  return lines;
}

struct SourceRow {
  ChipId chip;
  std::string flag;
};

class BlockTest : public ChipToolchain, public testing::WithParamInterface<SourceRow> {};

// gpsim's run stops at each breakpoint; the address it stops at follows "Execution at".
std::vector<int> stops(const std::string& sim) {
  std::vector<int> at;
  const std::regex stop("Execution at [^(]*\\(0x([0-9a-fA-F]+)\\)");
  bool hit = false;
  for (const std::string& line : linesOf(sim)) {
    if (has(line, "Hit a Breakpoint!")) hit = true;
    std::smatch m;
    if (hit && std::regex_search(line, m, stop)) {
      at.push_back(std::stoi(m[1], nullptr, 16));
      hit = false;
    }
  }
  return at;
}

TEST_P(BlockTest, TheSourceReachesItsBlockOnly) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const SourceRow& row = GetParam();
  const bool transmit = row.flag == "TXIF";
  const ProjectConfig p = allSources(row.chip, transmit);
  const AsmSource generated = BuildAsmSource(p, UiLanguage::English);
  ASSERT_FALSE(generated.incomplete);
  const std::vector<InterruptSource> sources = enabledInterruptSources(p);
  const auto source = std::find_if(sources.begin(), sources.end(),
                                   [&](const InterruptSource& s) { return s.flag == row.flag; });
  ASSERT_NE(source, sources.end()) << row.flag << " is not enabled";

  // The trigger, with GIE off so that the interrupt comes in bank 1; TXIF
  // comes by itself, and its block turns TXIE off.
  std::vector<std::string> main = intoBank1(p.chip());
  if (!transmit) {
    main.emplace_back("\tbcf INTCON,GIE");
    if (source->flagRegister != "INTCON") main.emplace_back("\tbcf STATUS,RP0");
    main.push_back("\tbsf " + std::string(source->flagRegister) + "," + std::string(source->flag));
    main.emplace_back("\tbsf STATUS,RP0");
    main.emplace_back("\tbsf INTCON,GIE");
  }
  for (const char* line :
       {"\tclrw", "wait", "\taddlw 1", "\tbtfss STATUS,Z", "\tgoto wait", "done", "\tgoto done"})
    main.emplace_back(line);
  // The code a student types in a block takes bank 0 for granted: in bank 1
  // this PORTB would be TRISB.
  std::vector<std::string> block{"\tclrf PORTB"};
  if (transmit) block.insert(block.end(), {"\tbsf STATUS,RP0", "\tbcf PIE1,TXIE", "\tbcf STATUS,RP0"});
  const std::string text = testing_support::withBlockCode(
      testing_support::withUserCode(joinAsmLines(generated.lines), UiLanguage::English, {}, main),
      UiLanguage::English, row.flag, block);

  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> listing = assemble(dir, text);
  ASSERT_TRUE(listing);
  std::map<int, std::string> blocks;
  std::ostringstream commands;
  commands << std::hex;
  for (const InterruptSource& s : sources) {
    const std::optional<int> at = symbolAddress(*listing, blockLabel(s.flag, UiLanguage::English));
    ASSERT_TRUE(at) << s.flag;
    blocks[*at] = std::string(s.flag);
    commands << "break e 0x" << *at << "\n";
  }
  const std::optional<int> done = symbolAddress(*listing, "done");
  ASSERT_TRUE(done);
  blocks[*done] = "done";
  commands << "break e 0x" << *done << "\n";
  for (std::size_t i = 0; i < sources.size() + 2; ++i) commands << "run\n";
  commands << "trisb\nquit\n";
  const std::string sim = simulate(dir, p.chip(), commands.str());
  std::vector<std::string> reached;
  for (int at : stops(sim)) {
    reached.push_back(blocks.count(at) ? blocks.at(at) : "?");
    if (reached.back() == "done") break;
  }
  EXPECT_EQ(reached, (std::vector<std::string>{row.flag, "done"})) << sim.substr(0, 4000);
  // Every pin of port B is an input, which a PORTB cleared in bank 1 would undo.
  EXPECT_EQ(testing_support::registerValue(sim, "trisb"), 0xFF) << "the block ran in bank 1";
}

std::vector<SourceRow> sourceRows() {
  std::vector<SourceRow> rows;
  for (const Chip& chip : allChips()) {
    const ProjectConfig p = allSources(chip.id, false);
    for (const InterruptSource& s : enabledInterruptSources(p))
      if (s.flag != "RCIF") rows.push_back({chip.id, std::string(s.flag)});
    if (chip.hasPeripherals()) rows.push_back({chip.id, "TXIF"});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Sources, BlockTest, testing::ValuesIn(sourceRows()),
                         [](const testing::TestParamInfo<SourceRow>& row) {
                           return "F" + std::string(chipOf(row.param.chip).name.substr(3)) + row.param.flag;
                         });

// Without blocks the routine is one place, where the student types what its
// comment says (bcf PIR1,TMR2IF) while the main program polls in bank 1:
// the flag must be cleared, not TMR2IE at the same address of bank 1.
class OneRoutineTest : public ChipToolchain, public testing::WithParamInterface<ChipId> {};

TEST_P(OneRoutineTest, TheRoutineRunsInBank0) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  ProjectConfig p = quietProject(GetParam(), 4'000'000);
  p.setDispatch(false);
  p.assign(Field::EEIE, 1);  // PEIE
  ASSERT_TRUE(p.setSetting(Setting::Timer2On, 1));
  ASSERT_TRUE(p.setSetting(Setting::Tmr2ie, 1));
  const AsmSource generated = BuildAsmSource(p, UiLanguage::English);
  ASSERT_FALSE(generated.incomplete);
  const std::string routine = joinAsmLines(generated.lines);
  ASSERT_NE(routine.find("TMR2IF: TMR2 matched PR2, clear it with bcf PIR1,TMR2IF"), std::string::npos);
  std::vector<std::string> main = intoBank1(p.chip());
  for (const char* line : {"wait", "\tbtfss TXSTA,TRMT", "\tgoto wait", "\tgoto wait"})
    main.emplace_back(line);
  const std::string text = testing_support::withUserCode(
      routine, UiLanguage::English, {"\tbcf PIR1,TMR2IF", "\tclrf PORTB", "served"}, main);
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> listing = assemble(dir, text);
  ASSERT_TRUE(listing);
  const std::optional<int> served = symbolAddress(*listing, "served");
  ASSERT_TRUE(served);
  // Timer2 matches every 256 cycles: three interrupts, then PIE1 and TRISB as set.
  std::ostringstream commands;
  commands << "break e 0x" << std::hex << *served << "\nrun\nrun\nrun\ndump\ntrisb\nquit\n";
  const std::string sim = simulate(dir, p.chip(), commands.str());
  EXPECT_EQ(stops(sim).size(), 3u) << sim.substr(0, 3000);
  const testing_support::Dumps dumps = testing_support::readDumps(sim);
  ASSERT_TRUE(dumps.registers.count(0x8C)) << sim.substr(0, 3000);
  EXPECT_EQ(dumps.registers.at(0x8C) & 0x02, 0x02) << "TMR2IE cleared";
  EXPECT_EQ(testing_support::registerValue(sim, "trisb"), 0xFF) << "the routine ran in bank 1";
}

INSTANTIATE_TEST_SUITE_P(Chips, OneRoutineTest,
                         testing::Values(ChipId::PIC16F627A, ChipId::PIC16F628A, ChipId::PIC16F648A,
                                         ChipId::PIC16F87, ChipId::PIC16F88),
                         [](const testing::TestParamInfo<ChipId>& row) {
                           return "F" + std::string(chipOf(row.param).name.substr(3));
                         });

// Timer1 from its start value to the overflow, ten times over: each period
// within one tick of the one chosen, their mean within one instruction cycle.
struct PeriodRow {
  const char* name;
  ChipId chip;
  int frequency;
  int prescaler;
  int start;
};

class Timer1PeriodTest : public ChipToolchain, public testing::WithParamInterface<PeriodRow> {};

TEST_P(Timer1PeriodTest, TheBlockMakesThePeriodRepeat) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  ASSERT_FALSE(gpsim_.empty()) << "gpsim is not installed";
  const PeriodRow& row = GetParam();
  ProjectConfig p = quietProject(row.chip, row.frequency);
  p.assign(Field::EEIE, 1);  // PEIE
  ASSERT_TRUE(p.setSetting(Setting::Timer1Mode, timer1::Internal));
  ASSERT_TRUE(p.setSetting(Setting::Timer1Prescaler, row.prescaler));
  ASSERT_TRUE(p.setSetting(Setting::Timer1Start, row.start));
  ASSERT_TRUE(p.setSetting(Setting::Tmr1ie, 1));
  const AsmSource generated = BuildAsmSource(p, UiLanguage::French);
  ASSERT_FALSE(generated.incomplete);
  std::vector<std::string> main = intoBank1(p.chip());
  main.emplace_back("loop");
  main.emplace_back("\tgoto loop");
  const std::string text =
      testing_support::withUserCode(joinAsmLines(generated.lines), UiLanguage::French, {}, main);
  testing_support::TempFolder dir;
  ASSERT_TRUE(dir.isValid());
  const std::optional<std::string> listing = assemble(dir, text);
  ASSERT_TRUE(listing);
  const std::optional<int> block = symbolAddress(*listing, blockLabel("TMR1IF", UiLanguage::French));
  ASSERT_TRUE(block);
  std::ostringstream commands;
  commands << "break e 0x" << std::hex << *block << "\n";
  for (int i = 0; i < 11; ++i) commands << "run\ncycles\n";
  commands << "quit\n";
  const std::string sim = simulate(dir, p.chip(), commands.str());
  const std::vector<long> cycles = cyclesOf(sim);
  ASSERT_EQ(cycles.size(), 11u) << sim.substr(0, 3000);
  const int prescale = 1 << row.prescaler;
  const long wanted = static_cast<long>(65536 - row.start) * prescale;
  for (std::size_t i = 1; i < cycles.size(); ++i)
    EXPECT_LE(std::abs(cycles[i] - cycles[i - 1] - wanted), prescale)
        << "period " << i << ": " << cycles[i] - cycles[i - 1] << " cycles, " << wanted << " wanted";
  const double mean = static_cast<double>(cycles.back() - cycles.front()) / 10.0;
  EXPECT_LE(std::abs(mean - static_cast<double>(wanted)), 1.0)
      << "mean " << mean << ", " << wanted << " wanted";
}

INSTANTIATE_TEST_SUITE_P(
    Prescalers, Timer1PeriodTest,
    testing::Values(PeriodRow{"F628AAt4MHzOneToOne", ChipId::PIC16F628A, 4'000'000, 0, 45536},
                    PeriodRow{"F628AAt4MHzOneToTwo", ChipId::PIC16F628A, 4'000'000, 1, 50001},
                    PeriodRow{"F628AAt4MHzOneToFour", ChipId::PIC16F628A, 4'000'000, 2, 53037},
                    PeriodRow{"F628AAt4MHzOneToEight", ChipId::PIC16F628A, 4'000'000, 3, 53036},
                    PeriodRow{"F628AAt20MHzOneToOne", ChipId::PIC16F628A, 20'000'000, 0, 15536},
                    PeriodRow{"F628AAt20MHzOneToTwo", ChipId::PIC16F628A, 20'000'000, 1, 40000},
                    PeriodRow{"F628AAt20MHzOneToFour", ChipId::PIC16F628A, 20'000'000, 2, 53035},
                    PeriodRow{"F628AAt20MHzOneToEight", ChipId::PIC16F628A, 20'000'000, 3, 55537},
                    PeriodRow{"F648AInPage1OneToEight", ChipId::PIC16F648A, 20'000'000, 3, 53036},
                    PeriodRow{"F648AInPage1OneToFour", ChipId::PIC16F648A, 4'000'000, 2, 60001},
                    PeriodRow{"F88OneToEight", ChipId::PIC16F88, 20'000'000, 3, 53039},
                    PeriodRow{"F88OneToOne", ChipId::PIC16F88, 4'000'000, 0, 45536},
                    // PCLATH kept in the shared block: fewer cycles before the stop.
                    PeriodRow{"F877AInPage1OneToOne", ChipId::PIC16F877A, 20'000'000, 0, 15536},
                    PeriodRow{"F877AInPage1OneToTwo", ChipId::PIC16F877A, 4'000'000, 1, 50001},
                    PeriodRow{"F876AInPage1OneToFour", ChipId::PIC16F876A, 20'000'000, 2, 53035},
                    PeriodRow{"F876AInPage1OneToEight", ChipId::PIC16F876A, 4'000'000, 3, 53036}),
    testing_support::RowName{});

}  // namespace
}  // namespace tavrune
