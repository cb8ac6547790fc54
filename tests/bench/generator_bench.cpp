// Building the assembler source: the worked example and a project with all 68
// variables, as lines and as the bytes of the file.
#include <benchmark/benchmark.h>

#include "generator/asmsource.h"
#include "support/exampleproject.h"

namespace tavrune {
namespace {

ProjectConfig sixtyEightVariables() {
  ProjectConfig p = testing_support::exampleProject();
  p.setNbVariables(kGprRows);
  for (int r = 2; r < kGprRows; ++r) {
    p.setGprName(r, "variable_" + std::to_string(r));
    p.setGprValue(r, hex2(r));
  }
  return p;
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

BENCHMARK(BM_BuildExampleFrench);
BENCHMARK(BM_BuildExampleEnglish);
BENCHMARK(BM_Build68Variables);
BENCHMARK(BM_FileBytesExample);
BENCHMARK(BM_FileBytes68Variables);

}  // namespace
}  // namespace tavrune
