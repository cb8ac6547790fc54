/*
 * Checks how a project's stored choices, tables and chip react to being changed. Assigning a field
 * clamps the value, stores it, runs the prescaler or pin-direction rules if it changed, and tells
 * the subscribed listeners, either change by change or as one Whole change at the end of a
 * changeTogether call. The chip tests then carry a project across setChip and chooseChip and
 * compare it with the list from switchLosses or with a copy taken before. The order of assigns
 * inside a case matters, because one assign can rewrite other fields.
 */
#include "model/projectconfig.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/paramname.h"
#include "support/portfields.h"

namespace tavrune {
namespace {

TEST(ProjectConfigTest, StartsWithEveryChoiceUnsetAndTablesPreset) {
  const ProjectConfig p;
  for (Field f : allFields()) {
    EXPECT_EQ(p.choice(f), -1) << fieldName(f);
    EXPECT_FALSE(p.levelEnabled(f)) << fieldName(f);
  }
  EXPECT_EQ(p.nbVariables(), 2);
  EXPECT_EQ(p.gpr()[0].name, "W_TEMP");
  EXPECT_EQ(p.gpr()[0].value, "XX");
  EXPECT_EQ(p.gpr()[1].name, "STATUS_TEMP");
  EXPECT_EQ(p.gpr()[2].name, "");
  EXPECT_EQ(p.gpr()[0].address, "0C");
  EXPECT_EQ(p.gpr()[67].address, "4F");
  EXPECT_EQ(p.eeprom()[0].address, "00");
  EXPECT_EQ(p.eeprom()[63].address, "3F");
  for (const auto& row : p.eeprom()) EXPECT_EQ(row.value, "00");
}

// The clamp in assign rests on these counts: the largest index a field can hold is its count minus
// one. prescalerTmr0 has one item more than prescalerWDT because its item 0 is 1:1, which has no
// code among the 8 of PS2PS1PS0.
TEST(ProjectConfigTest, ItemCountsFollowTheItemLists) {
  EXPECT_EQ(itemCount(Field::CP), 2);
  EXPECT_EQ(itemCount(Field::OSC), 4);
  EXPECT_EQ(itemCount(Field::T0SE), 3);
  EXPECT_EQ(itemCount(Field::PS2PS1PS0), 8);
  EXPECT_EQ(itemCount(Field::prescalerTmr0), 9);
  EXPECT_EQ(itemCount(Field::prescalerWDT), 8);
  EXPECT_EQ(itemCount(Field::TRISB_RB0), 3);
  EXPECT_EQ(itemCount(Field::PORTA_RA4), 2);
  EXPECT_EQ(itemCount(Field::RBIE), 2);
}

struct ClampCase {
  const char* name;
  Field field;
  int value;
  int stored;
};

class ClampTest : public testing::TestWithParam<ClampCase> {};

TEST_P(ClampTest, StoresMinusOneOrAValidItem) {
  ProjectConfig p;
  p.assign(GetParam().field, GetParam().value);
  EXPECT_EQ(p.choice(GetParam().field), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Values, ClampTest,
                         testing::Values(ClampCase{"AboveLastItem", Field::CP, 5, 1},
                                         ClampCase{"BelowMinusOne", Field::CP, -7, -1},
                                         ClampCase{"LastItem", Field::OSC, 3, 3},
                                         ClampCase{"HugeValue", Field::prescalerTmr0, 1 << 30, 8},
                                         ClampCase{"MinusOneStays", Field::GIE, -1, -1}),
                         testing_support::RowName{});

// The prescaler rules, one row per user pick, each starting from a given state.
struct PrescalerCase {
  const char* name;
  // Here -1 means that the step is skipped, not that -1 is assigned. When both are given Timer0
  // goes first, so the watchdog's rule may already have replaced the Timer0 value when the tested
  // pick comes.
  int tmr0Before, wdtBefore;  // set through assign, so rules run as in the window
  Field pick;
  int pickValue;
  // Expected indexes after the pick. With PSA 0 and a divided Timer0 rate, ps is tmr0 - 1, since
  // item 1 and code 000 both mean 1:2. With PSA 1, ps equals wdt, since the watchdog's item 0 and
  // code 000 both mean 1:1.
  int tmr0, wdt, psa, ps;
};

class PrescalerRuleTest : public testing::TestWithParam<PrescalerCase> {};

TEST_P(PrescalerRuleTest, DerivesAssignmentAndRate) {
  const auto& c = GetParam();
  ProjectConfig p;
  if (c.tmr0Before != -1) p.assign(Field::prescalerTmr0, c.tmr0Before);
  if (c.wdtBefore != -1) p.assign(Field::prescalerWDT, c.wdtBefore);
  p.assign(c.pick, c.pickValue);
  EXPECT_EQ(p.choice(Field::prescalerTmr0), c.tmr0);
  EXPECT_EQ(p.choice(Field::prescalerWDT), c.wdt);
  EXPECT_EQ(p.choice(Field::PSA), c.psa);
  EXPECT_EQ(p.choice(Field::PS2PS1PS0), c.ps);
}

// In Tmr0_4_After_Wdt_128 the start leaves PSA 1 and PS 7; picking Timer0 item 2 puts the watchdog
// back to 0, PSA to 0 and PS to 1. A 1:1 pick hands the prescaler to the other side, whose own
// rate, possibly still -1, then decides PS. Tmr0_1_With_Wdt_5 picks a 0 that the watchdog's rule
// had already stored, so nothing changes.
INSTANTIATE_TEST_SUITE_P(
    Picks, PrescalerRuleTest,
    testing::Values(PrescalerCase{"Tmr0_256_Fresh", -1, -1, Field::prescalerTmr0, 8, 8, 0, 0, 7},
                    PrescalerCase{"Wdt_128_After_Tmr0_256", 8, -1, Field::prescalerWDT, 7, 0, 7, 1, 7},
                    PrescalerCase{"Tmr0_4_After_Wdt_128", 0, 7, Field::prescalerTmr0, 2, 2, 0, 0, 1},
                    PrescalerCase{"Wdt_1_NoTmr0", -1, -1, Field::prescalerWDT, 0, -1, 0, 0, -1},
                    PrescalerCase{"Tmr0_1_After_Wdt_1", -1, 0, Field::prescalerTmr0, 0, 0, 0, 1, 0},
                    PrescalerCase{"Tmr0_1_NoWdt", -1, -1, Field::prescalerTmr0, 0, 0, -1, 1, -1},
                    PrescalerCase{"Wdt_1_With_Tmr0_3", 3, -1, Field::prescalerWDT, 0, 3, 0, 0, 2},
                    PrescalerCase{"Tmr0_1_With_Wdt_5", -1, 5, Field::prescalerTmr0, 0, 0, 5, 1, 5}),
    testing_support::RowName{});

TEST(PrescalerRuleTest, UnchangedValueOrMinusOneRunsNoRule) {
  ProjectConfig p;
  p.assign(Field::prescalerTmr0, 3);
  // Disturb the derived fields by hand; a rule run would restore them.
  p.assign(Field::PSA, 1);
  p.assign(Field::prescalerTmr0, 3);
  EXPECT_EQ(p.choice(Field::PSA), 1);
  // Unsetting the pick does not unset what was derived from it: PS keeps the 2 that came from item
  // 3.
  p.assign(Field::prescalerTmr0, -1);
  EXPECT_EQ(p.choice(Field::PSA), 1);
  EXPECT_EQ(p.choice(Field::PS2PS1PS0), 2);
}

TEST(DirectionRuleTest, OutputEnablesLevelAndOtherChoicesClearIt) {
  ProjectConfig p;
  p.assign(Field::TRISA_RA2, 0);
  EXPECT_TRUE(p.levelEnabled(Field::PORTA_RA2));
  p.assign(Field::PORTA_RA2, 1);
  p.assign(Field::TRISA_RA2, 0);  // unchanged: level stays
  EXPECT_EQ(p.choice(Field::PORTA_RA2), 1);
  p.assign(Field::TRISA_RA2, 1);
  EXPECT_FALSE(p.levelEnabled(Field::PORTA_RA2));
  EXPECT_EQ(p.choice(Field::PORTA_RA2), -1);
  // Going back to output opens the level again but does not bring back the 1 stored earlier,
  // because the change to input wiped it.
  p.assign(Field::TRISA_RA2, 0);
  EXPECT_TRUE(p.levelEnabled(Field::PORTA_RA2));
  EXPECT_EQ(p.choice(Field::PORTA_RA2), -1);
}

TEST(DirectionRuleTest, EachPinActsOnItsOwnLevelOnly) {
  for (int i = 0; i < kPortBPins; ++i) {
    ProjectConfig p;
    p.assign(trisB(i), 0);
    for (Field f : allFields()) {
      if (isLevel(f)) {
        EXPECT_EQ(p.levelEnabled(f), f == portB(i)) << fieldName(f);
      }
    }
    p.assign(portB(i), 1);
    p.assign(trisB(i), 2);  // "X" behaves as an input
    EXPECT_EQ(p.choice(portB(i)), -1);
    EXPECT_FALSE(p.levelEnabled(portB(i)));
  }
  // RA4 and RB4 share a bit number, so a rule that found the level by bit alone, without the port,
  // would fail here.
  ProjectConfig p;
  p.assign(Field::TRISB_RB4, 0);
  EXPECT_FALSE(p.levelEnabled(Field::PORTA_RA4));
  EXPECT_TRUE(p.levelEnabled(Field::PORTB_RB4));
}

TEST(DirectionRuleTest, ProgramMayStoreALevelOfADisabledPin) {
  ProjectConfig p;
  p.assign(Field::PORTA_RA3, 1);
  EXPECT_EQ(p.choice(Field::PORTA_RA3), 1);
  EXPECT_FALSE(p.levelEnabled(Field::PORTA_RA3));
}

TEST(ProjectConfigTest, ListenersHearRuleConsequences) {
  ProjectConfig p;
  std::vector<std::string> heard;
  const int id = p.subscribe([&](const Change& c) {
    if (c.kind == Change::Kind::Choice) heard.emplace_back(fieldName(c.field));
    if (c.kind == Change::Kind::Enabled)
      heard.push_back(std::string("enabled ") + std::string(fieldName(c.field)));
  });
  p.assign(Field::prescalerTmr0, 8);
  EXPECT_EQ(heard, (std::vector<std::string>{"prescalerTmr0", "prescalerWDT", "PSA", "PS2PS1PS0"}));
  heard.clear();
  // The pick itself is told before its consequences. RB0's level appears only as an Enabled
  // change, since its choice was -1 and stays -1.
  p.assign(Field::TRISB_RB0, 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"TRISB RB0", "enabled PORTB RB0"}));
  p.unsubscribe(id);
  heard.clear();
  p.assign(Field::CP, 0);
  EXPECT_TRUE(heard.empty());
}

// A view that deletes another while it is told (step 3 bis drops CCP2's
// page on a chip switch) must not have the other told afterwards.
TEST(ProjectConfigTest, AListenerUnsubscribedByAnotherWhileToldHearsNoMore) {
  ProjectConfig p;
  int second = 0;
  int heardBySecond = 0;
  int heardByFirst = 0;
  // The lambda captures second by reference because that id is not known until the later
  // subscribe. This listener is registered earlier, so it is told earlier and can remove the other
  // within the same round.
  const int first = p.subscribe([&](const Change&) {
    ++heardByFirst;
    p.unsubscribe(second);
  });
  second = p.subscribe([&](const Change&) { ++heardBySecond; });
  p.assign(Field::CP, 0);
  EXPECT_GE(heardByFirst, 1);
  EXPECT_EQ(heardBySecond, 0);
  p.unsubscribe(first);
}

// A listener that unsubscribes itself while told, one that subscribes a new
// view: those after them are still told once, in order; the new one hears
// from the next change on.
TEST(ProjectConfigTest, ListenersComingAndGoingWhileToldKeepTheOthersInOrder) {
  ProjectConfig p;
  std::vector<std::string> heard;
  int self = 0;
  int added = 0;
  self = p.subscribe([&](const Change&) {
    heard.push_back("self");
    p.unsubscribe(self);
  });
  const int adder = p.subscribe([&](const Change&) {
    heard.push_back("adder");
    // The test on added keeps the second change from subscribing another listener and overwriting
    // the id that the cleanup at the end needs.
    if (added == 0) added = p.subscribe([&](const Change&) { heard.push_back("added"); });
  });
  const int last = p.subscribe([&](const Change&) { heard.push_back("last"); });
  p.setDispatch(!p.dispatch());
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "adder", "last"}));
  heard.clear();
  p.setDispatch(!p.dispatch());
  EXPECT_EQ(heard, (std::vector<std::string>{"adder", "last", "added"}));
  for (int id : {adder, last, added}) p.unsubscribe(id);
}

// Many changes made together reach the listeners as one Whole change, after
// every rule has run, so that a view shows the final state once.
class ChangeTogetherTest : public testing::Test {
 protected:
  ChangeTogetherTest() {
    id_ = p_.subscribe([this](const Change& c) {
      heard_.push_back(c.kind);
      // What the listener can read is already the end state.
      seenTmr0_.push_back(p_.choice(Field::prescalerTmr0));
    });
  }
  // The listener writes to the fixture's vectors through this, so it is removed while they still
  // exist.
  ~ChangeTogetherTest() override { p_.unsubscribe(id_); }

  ProjectConfig p_;
  std::vector<Change::Kind> heard_;
  std::vector<int> seenTmr0_;
  int id_ = 0;
};

TEST_F(ChangeTogetherTest, ManyChangesAreToldOnceAtTheEnd) {
  p_.changeTogether([this] {
    p_.assign(Field::prescalerTmr0, 8);
    p_.assign(Field::TRISB_RB0, 0);
    p_.setText(TextField::Author, "student");
    for (int r = 0; r < kEepromRows; ++r) p_.setEepromValue(r, "12");
    EXPECT_TRUE(heard_.empty());
  });
  EXPECT_EQ(heard_, std::vector<Change::Kind>{Change::Kind::Whole});
  EXPECT_EQ(seenTmr0_, std::vector<int>{8});
  // The rules ran meanwhile as ever.
  EXPECT_EQ(p_.choice(Field::PSA), 0);
  EXPECT_TRUE(p_.levelEnabled(Field::PORTB_RB0));
  // Afterwards every change is told again on its own.
  p_.assign(Field::CP, 0);
  EXPECT_EQ(heard_, (std::vector<Change::Kind>{Change::Kind::Whole, Change::Kind::Choice}));
}

TEST_F(ChangeTogetherTest, NestedCallsTellOnceAndNoChangeTellsNothing) {
  p_.changeTogether([this] {
    // The inner call ends with CP already changed, yet nothing may be told until the outermost
    // call ends.
    p_.changeTogether([this] { p_.assign(Field::CP, 1); });
    EXPECT_TRUE(heard_.empty());
    p_.assign(Field::WDT, 1);
  });
  EXPECT_EQ(heard_, std::vector<Change::Kind>{Change::Kind::Whole});
  heard_.clear();
  // The same values again: nothing changed, nothing to tell.
  p_.changeTogether([this] {
    p_.assign(Field::CP, 1);
    p_.assign(Field::WDT, 1);
  });
  EXPECT_TRUE(heard_.empty());
}

// A chip changed among them is told first, so that views lay out for the
// new chip before they show all of it.
TEST_F(ChangeTogetherTest, ANewChipIsToldBeforeTheWhole) {
  p_.changeTogether([this] {
    p_.assign(Field::CP, 0);
    p_.setChip(ChipId::PIC16F628A);
    p_.assign(Field::MCLRE, 0);
  });
  EXPECT_EQ(heard_, (std::vector<Change::Kind>{Change::Kind::Chip, Change::Kind::Whole}));
  heard_.clear();
  // A second batch without setChip checks that the pending chip notice was used up by the first; a
  // leftover would put Chip before Whole again.
  p_.changeTogether([this] { p_.assign(Field::LVP, 1); });
  EXPECT_EQ(heard_, std::vector<Change::Kind>{Change::Kind::Whole});
}

TEST_F(ChangeTogetherTest, AnErrorMidwayStillTellsWhatChanged) {
  // The exception must reach the caller, and the batch must still be closed on the way out. CP is
  // already stored, so listeners need to hear of it, and a batch left open would hold back the WDT
  // change that follows.
  EXPECT_THROW(p_.changeTogether([this] {
    p_.assign(Field::CP, 0);
    throw std::runtime_error("stopped");
  }),
               std::runtime_error);
  EXPECT_EQ(heard_, std::vector<Change::Kind>{Change::Kind::Whole});
  // And the next change is told on its own, not held.
  p_.assign(Field::WDT, 0);
  EXPECT_EQ(heard_.size(), 2u);
}

TEST(ProjectConfigTest, TableSettersStayInsideTheTables) {
  ProjectConfig p;
  p.setNbVariables(99);
  EXPECT_EQ(p.nbVariables(), 68);
  p.setNbVariables(-3);
  EXPECT_EQ(p.nbVariables(), 0);
  // Comparing with a copy catches a write to a wrong row as well. Rows 68, -1 and 64 lie just
  // outside the tables and must be ignored, not moved to the nearest row, whereas the variable
  // count is clamped to 0 to 68.
  const ProjectConfig before = p;
  p.setGprName(68, "x");
  p.setGprValue(-1, "x");
  p.setEepromValue(64, "x");
  EXPECT_TRUE(p == before);
}

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// A 16F84A project with every choice made, two created variables and the last EEPROM byte set.
ProjectConfig complete84() {
  ProjectConfig p;
  // The first section gets item 1; the next loop gives 0 to what is still unset, so it leaves
  // alone both those picks and the values the prescaler rules derived meanwhile. Levels are
  // skipped there and set last, once the directions have opened them.
  for (const FieldRecord& r : p.chip().sections[0].records) p.assign(r.field, 1);
  for (Field f : p.chip().fields())
    if (p.choice(f) == -1 && !isLevel(f)) p.assign(f, 0);
  for (int i = 0; i < kPortAPins; ++i) p.assign(portA(i), i % 2);
  p.setNbVariables(4);
  p.setGprName(2, "count");
  p.setGprValue(2, "10");
  p.setGprName(3, "delay");
  p.setGprValue(3, "XX");
  p.setEepromValue(63, "7F");
  return p;
}

TEST(ChipSwitchTest, KeepsWhatMeansTheSameAndAsksNothingWhenNothingIsLost) {
  ProjectConfig p = complete84();
  EXPECT_TRUE(p.switchLosses(ChipId::PIC16F628A).empty());
  const ProjectConfig before = p;
  p.setChip(ChipId::PIC16F628A);
  for (Field f : before.chip().fields()) EXPECT_EQ(p.choice(f), before.choice(f)) << fieldName(f);
  for (Field f : {Field::MCLRE, Field::TRISA_RA7, Field::PORTA_RA5})
    EXPECT_EQ(p.choice(f), -1) << fieldName(f);
  EXPECT_TRUE(p.levelEnabled(Field::PORTA_RA0));
  EXPECT_EQ(p.nbVariables(), 4);
  // On this chip rows 0 to 15 stand for 0x70 to 0x7F and row 16 starts at 0x20. A variable is
  // carried over by its row, not its address: count in row 2 moves from 0x0E to 0x72.
  EXPECT_EQ(p.gpr()[0].address, "70");
  EXPECT_EQ(p.gpr()[2].name, "count");
  EXPECT_EQ(p.gpr()[2].address, "72");
  EXPECT_EQ(p.gpr()[16].address, "20");
  ASSERT_EQ(p.eeprom().size(), 128u);
  EXPECT_EQ(p.eeprom()[63].value, "7F");
  EXPECT_EQ(p.eeprom()[64].value, "00");
  // Back again: the same project as before.
  EXPECT_TRUE(p.switchLosses(ChipId::PIC16F84A).empty());
  p.setChip(ChipId::PIC16F84A);
  EXPECT_TRUE(p == before);
}

TEST(ChipSwitchTest, ListsWhatWouldBeLost) {
  ProjectConfig p;
  p.setChip(ChipId::PIC16F648A);
  p.assign(Field::OSC, 5);
  p.assign(Field::MCLRE, 1);
  p.assign(Field::TRISA_RA6, 2);
  p.setNbVariables(80);
  p.setEepromValue(0x40, "00");  // zero: nothing lost
  p.setEepromValue(0x90, "11");
  p.setEepromValue(0xC0, "22");
  using K = SwitchLoss::Kind;
  // The 16F84A has 4 oscillator items, so item 5 is lost. Variables are counted from 1: 68 fit, so
  // 69 to 80 go. The EEPROM entry gives the first and last nonzero bytes beyond the new end; 0x40
  // is beyond it too but holds 00. CP merely fills the field where the kind concerns none.
  EXPECT_EQ(p.switchLosses(ChipId::PIC16F84A), (std::vector<SwitchLoss>{{K::Oscillator, Field::OSC, 5, 5},
                                                                        {K::Field, Field::MCLRE},
                                                                        {K::Field, Field::TRISA_RA6},
                                                                        {K::Variables, Field::CP, 69, 80},
                                                                        {K::Eeprom, Field::CP, 0x90, 0xC0}}));
  EXPECT_EQ(p.switchLosses(ChipId::PIC16F628A),
            (std::vector<SwitchLoss>{{K::Eeprom, Field::CP, 0x90, 0xC0}}));
  EXPECT_TRUE(p.switchLosses(ChipId::PIC16F648A).empty());
  p.setChip(ChipId::PIC16F84A);
  EXPECT_EQ(p.choice(Field::OSC), -1);
  EXPECT_EQ(p.nbVariables(), 68);
  EXPECT_EQ(p.eeprom().size(), 64u);
}

}  // namespace
}  // namespace tavrune

namespace tavrune {
namespace {

// Step 1's choice of chip gives a project the blocks per interrupt source of
// a new project of that chip when it crosses the 16F84A; setChip, which the
// file reader uses, leaves them as they are.
TEST(ChooseChipTest, TheBlocksFollowTheChipAcrossThe16F84A) {
  struct Row {
    ChipId from;
    bool before;
    ChipId to;
    bool after;
  };
  // The flag takes the new chip's default when one side of the switch is the 16F84A. Choosing the
  // 16F84A again is no crossing, so the last row keeps its true.
  for (const Row& row : {Row{ChipId::PIC16F84A, false, ChipId::PIC16F628A, true},
                         Row{ChipId::PIC16F628A, true, ChipId::PIC16F84A, false},
                         Row{ChipId::PIC16F628A, false, ChipId::PIC16F88, false},
                         Row{ChipId::PIC16F88, true, ChipId::PIC16F87, true},
                         Row{ChipId::PIC16F84A, true, ChipId::PIC16F84A, true}}) {
    ProjectConfig p;
    p.setChip(row.from);
    p.setDispatch(row.before);
    // Copied before chooseChip, so that both calls start from the same state.
    ProjectConfig plain = p;
    p.chooseChip(row.to);
    EXPECT_EQ(p.dispatch(), row.after) << chipOf(row.from).name << " to " << chipOf(row.to).name;
    plain.setChip(row.to);
    EXPECT_EQ(plain.dispatch(), row.before);
  }
}

}  // namespace
}  // namespace tavrune
