/*
 * Holds the written delay routines to their promised length by executing their text. planDelay
 * turns a number of cycles into a plan, delayRoutineLines writes the plan as assembler lines, and
 * run interprets those lines and returns the cycles they took, which have to equal the number
 * asked for. The same run measures the longest stretch without clrwdt for the watchdog test. The
 * last test fixes the exact text for a plan built by hand and checks planCycles against the
 * interpreter.
 */
#include "generator/delayroutines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace tavrune {
namespace {

// Runs a routine's lines as the PIC would, from the call to the instruction
// after it, and counts the cycles: call, movlw, movwf, decfsz, goto to a
// label or to $+n, nop and return, each at its data sheet's cost.
struct RunResult {
  std::int64_t cycles = 0;
  std::int64_t longestWithoutClrwdt = 0;  // cycles between two clrwdt, or from the call
};

RunResult run(const std::vector<std::string>& lines) {
  enum class Op { Nop, Clrwdt, Movlw, Movwf, Decfsz, Goto, Return };
  struct Instruction {
    Op op;
    int value;  // the literal, the register's index, or the jump
    bool relative;
    std::string label;
  };
  std::vector<Instruction> code;
  std::map<std::string, int> labels;
  std::map<std::string, int> registerIndex;
  for (const std::string& line : lines) {
    if (!line.empty() && line[0] != '\t') {
      labels[line] = static_cast<int>(code.size());
      continue;
    }
    std::istringstream in(line);
    std::string op, arg;
    in >> op >> arg;
    const std::string reg = arg.substr(0, arg.find(','));
    // emplace keeps the index of a name already seen, so movwf DELAY_1 and decfsz DELAY_1,f reach
    // the same register. Literals and jump targets get an index too; their slots stay unused.
    const int index = registerIndex.emplace(reg, static_cast<int>(registerIndex.size())).first->second;
    if (op == "nop")
      code.push_back({Op::Nop, 0, false, {}});
    else if (op == "clrwdt")
      code.push_back({Op::Clrwdt, 0, false, {}});
    else if (op == "return")
      code.push_back({Op::Return, 0, false, {}});
    else if (op == "movlw")
      code.push_back({Op::Movlw, std::stoi(arg, nullptr, 16), false, {}});
    else if (op == "movwf")
      code.push_back({Op::Movwf, index, false, {}});
    else if (op == "decfsz")
      code.push_back({Op::Decfsz, index, false, {}});
    else if (op == "goto" && arg.rfind("$+", 0) == 0)
      code.push_back({Op::Goto, std::stoi(arg.substr(2)), true, {}});
    else if (op == "goto")
      code.push_back({Op::Goto, 0, false, arg});
    else
      ADD_FAILURE() << "unknown instruction " << line;
  }
  // Jumps are resolved after the whole text is read, so a goto may name a label further down; at
  // throws for a label that is not there.
  for (Instruction& i : code)
    if (i.op == Op::Goto && !i.relative) i.value = labels.at(i.label);

  std::vector<int> registers(registerIndex.size(), 0);
  std::int64_t cycles = 2;  // the call
  int w = 0;
  std::int64_t lastClear = 0;
  std::int64_t longest = 0;
  for (int pc = 0;;) {
    const Instruction& i = code.at(static_cast<std::size_t>(pc));
    switch (i.op) {
      case Op::Return:
        return {cycles + 2, std::max(longest, cycles + 2 - lastClear)};
      case Op::Clrwdt:
        // The gap ends where this clrwdt starts; its own cycle counts towards the next gap.
        longest = std::max(longest, cycles - lastClear);
        lastClear = cycles;
        [[fallthrough]];
      case Op::Nop:
        cycles += 1, ++pc;
        break;
      case Op::Movlw:
        w = i.value, cycles += 1, ++pc;
        break;
      case Op::Movwf:
        registers[static_cast<std::size_t>(i.value)] = w, cycles += 1, ++pc;
        break;
      case Op::Decfsz: {
        int& r = registers[static_cast<std::size_t>(i.value)];
        // Wraps as an 8-bit register does: 0 becomes 255, so a counter loaded with 0x00 reaches
        // zero after 256 decrements, not at once.
        r = (r + 255) % 256;
        if (r == 0)
          cycles += 2, pc += 2;
        else
          cycles += 1, ++pc;
        break;
      }
      case Op::Goto:
        cycles += 2, pc = i.relative ? pc + i.value : i.value;
        break;
    }
  }
}

std::int64_t runCycles(const std::vector<std::string>& lines) { return run(lines).cycles; }

constexpr std::string_view kCounters[] = {"DELAY_1", "DELAY_2", "DELAY_3"};

TEST(DelayRoutine, TakesItsCyclesByItsInstructions) {
  // 4 is the shortest routine run can measure: 2 cycles for the call and 2 for the return, with
  // nothing between.
  for (std::int64_t cycles = 4; cycles <= 5'000; ++cycles) {
    const auto plan = planDelay(cycles);
    ASSERT_TRUE(plan);
    ASSERT_EQ(runCycles(delayRoutineLines("wait", *plan, kCounters)), cycles);
  }
  for (std::int64_t cycles : {65'540LL, 327'685LL, 590'000LL, 5'000'000LL, 117'440'513LL, 150'000'000LL}) {
    const auto plan = planDelay(cycles);
    ASSERT_TRUE(plan);
    EXPECT_EQ(runCycles(delayRoutineLines("wait", *plan, kCounters)), cycles) << cycles;
  }
}

TEST(DelayRoutine, ClearsTheWatchdogOnEveryPassWhenItRuns) {
  for (std::int64_t cycles : {4LL, 12LL, 13LL, 800LL, 2'000LL, 65'540LL, 1'000'000LL, 60'000'000LL}) {
    const auto plan = planDelay(cycles, true);
    ASSERT_TRUE(plan);
    const RunResult r = run(delayRoutineLines("wait", *plan, kCounters));
    EXPECT_EQ(r.cycles, cycles);
    // A pass lasts at most 2 × 3 + 1 + the padding; the loads and fill add a few.
    EXPECT_LT(r.longestWithoutClrwdt, 64) << cycles;
  }
}

TEST(DelayRoutine, WritesLabelLoadsLoopFillAndReturn) {
  DelayPlan plan;
  plan.counters = 2;
  plan.loads = {0x10, 0x00, 0};
  plan.padding = 1;
  plan.fill = 3;
  const std::vector<std::string> expected = {
      "wait",
      "\tmovlw 0x10",
      "\tmovwf DELAY_1",
      "\tmovlw 0x00",
      "\tmovwf DELAY_2",
      "wait_loop",
      "\tnop",
      "\tdecfsz DELAY_1,f",
      "\tgoto $+2",
      "\tdecfsz DELAY_2,f",
      "\tgoto wait_loop",
      "\tgoto $+1",
      "\tnop",
      "\treturn",
  };
  EXPECT_EQ(delayRoutineLines("wait", plan, kCounters), expected);
  // DELAY_1 first reaches zero after 16 passes, then every 256, and DELAY_2 needs 256 such zeros:
  // 16 + 255 × 256 = 65296 passes of 6 cycles, the last one a cycle shorter as it skips the goto.
  // The call, loads, fill and return add 11 cycles, which makes 391786.
  EXPECT_EQ(planCycles(plan), runCycles(expected));
}

}  // namespace
}  // namespace tavrune
