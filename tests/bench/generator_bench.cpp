// Building the assembler source: the worked example and a project with all 68
// variables, as lines and as the bytes of the file.
#include <benchmark/benchmark.h>

#include "generator/asmsource.h"
#include "generator/sourcediff.h"
#include "support/bigsource.h"
#include "support/exampleproject.h"
#include "support/portfields.h"

namespace tavrune {
namespace {

using testing_support::sixtyEightVariables;

// RB0 made an output after the source was written: what the regenerate window
// computes before it opens (merge and diff), and the diff of --check.
ProjectConfig changed68() {
  ProjectConfig p = sixtyEightVariables();
  p.assign(trisB(kPortBPins - 1), 0);
  p.assign(portB(kPortBPins - 1), 1);
  return p;
}

void BM_PlanRegeneration2000UserLines(benchmark::State& state) {
  const std::string existing = testing_support::sourceWithUserCode(sixtyEightVariables());
  const ProjectConfig p = changed68();
  const std::string plain = joinAsmLines(BuildAsmSource(p, UiLanguage::French).lines);
  for (auto _ : state) benchmark::DoNotOptimize(planRegeneration(existing, p, plain));
}

void BM_UnifiedDiff2000UserLines(benchmark::State& state) {
  const std::string existing = testing_support::sourceWithUserCode(sixtyEightVariables());
  const std::string written = joinAsmLines(keepUserCode(existing, changed68()).lines);
  for (auto _ : state) benchmark::DoNotOptimize(unifiedDiff(existing, written, "prog.asm", "prog.asm"));
}

void build(benchmark::State& state, const ProjectConfig& p, UiLanguage language) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildAsmSource(p, language));
}

void buildAndJoin(benchmark::State& state, const ProjectConfig& p, UiLanguage language) {
  for (auto _ : state) benchmark::DoNotOptimize(joinAsmLines(BuildAsmSource(p, language).lines));
}

void BM_BuildExampleFrench(benchmark::State& s) {
  build(s, testing_support::exampleProject(), UiLanguage::French);
}
void BM_BuildExampleEnglish(benchmark::State& s) {
  build(s, testing_support::exampleProject(), UiLanguage::English);
}
void BM_Build68Variables(benchmark::State& s) { build(s, sixtyEightVariables(), UiLanguage::French); }
void BM_FileBytesExample(benchmark::State& s) {
  buildAndJoin(s, testing_support::exampleProject(), UiLanguage::French);
}
void BM_FileBytes68Variables(benchmark::State& s) {
  buildAndJoin(s, sixtyEightVariables(), UiLanguage::French);
}

// The worked example moved to a 16F628A (eight fuses, CMCON, eight pins of
// port A, 128 EEPROM bytes), and the same with every one of its 96 variables.
ProjectConfig familyExample() {
  ProjectConfig p = testing_support::exampleProject();
  p.setChip(ChipId::PIC16F628A);
  for (Field f : {Field::MCLRE, Field::BOREN, Field::LVP, Field::CPD}) p.assign(f, 1);
  for (Field f : {Field::TRISA_RA7, Field::TRISA_RA6, Field::TRISA_RA5}) p.assign(f, 1);
  return p;
}

ProjectConfig family96Variables() {
  ProjectConfig p = familyExample();
  p.setNbVariables(p.chip().variableRows);
  for (int r = 2; r < p.chip().variableRows; ++r) {
    p.setGprName(r, "variable_" + std::to_string(r));
    p.setGprValue(r, hex2(r));
  }
  return p;
}

void BM_BuildFamilyExampleFrench(benchmark::State& s) { build(s, familyExample(), UiLanguage::French); }
void BM_BuildFamily96Variables(benchmark::State& s) { build(s, family96Variables(), UiLanguage::French); }

BENCHMARK(BM_BuildExampleFrench);
BENCHMARK(BM_BuildFamilyExampleFrench);
BENCHMARK(BM_BuildFamily96Variables);
BENCHMARK(BM_BuildExampleEnglish);
BENCHMARK(BM_Build68Variables);
BENCHMARK(BM_FileBytesExample);
BENCHMARK(BM_FileBytes68Variables);
BENCHMARK(BM_PlanRegeneration2000UserLines);
BENCHMARK(BM_UnifiedDiff2000UserLines);

}  // namespace
}  // namespace tavrune
