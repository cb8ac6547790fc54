// Writing and reading project files: the worked example, a full variable
// table, and a 50 MB project name to show that reading stays linear.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "projectfile/projectfile.h"
#include "support/exampleproject.h"

namespace tavrune {
namespace {

ProjectConfig fullProject() {
  ProjectConfig p = testing_support::exampleProject();
  p.setNbVariables(kGprRows);
  for (int r = 2; r < kGprRows; ++r) {
    p.setGprName(r, "variable_" + std::to_string(r));
    p.setGprValue(r, hex2(r));
  }
  return p;
}

void BM_WriteExample(benchmark::State& state) {
  const ProjectConfig p = testing_support::exampleProject();
  for (auto _ : state) benchmark::DoNotOptimize(writeProjectFile(p));
}
BENCHMARK(BM_WriteExample);

void BM_WriteFull(benchmark::State& state) {
  const ProjectConfig p = fullProject();
  for (auto _ : state) benchmark::DoNotOptimize(writeProjectFile(p));
}
BENCHMARK(BM_WriteFull);

void readAndApply(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    ProjectConfig p;
    benchmark::DoNotOptimize(applyProjectFile(p, bytes));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_ReadApplyExample(benchmark::State& state) {
  readAndApply(state, writeProjectFile(testing_support::exampleProject()));
}
BENCHMARK(BM_ReadApplyExample);

void BM_ReadApplyFull(benchmark::State& state) { readAndApply(state, writeProjectFile(fullProject())); }
BENCHMARK(BM_ReadApplyFull);

std::string hugeNameFile() {
  ProjectConfig p = testing_support::exampleProject();
  p.setText(TextField::ProjectName, std::string(50u << 20, 'n'));
  return writeProjectFile(p);
}

const char* hugeNamePath() {
  static const std::string path = [] {
    const std::string name = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/tavrune-bench-huge.mcq";
    std::ofstream(name, std::ios::binary) << hugeNameFile();
    return name;
  }();
  return path.c_str();
}

std::string readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The yardstick: reading the same file into memory.
void BM_PlainReadHugeName(benchmark::State& state) {
  const char* path = hugeNamePath();
  for (auto _ : state) benchmark::DoNotOptimize(readFile(path));
}
BENCHMARK(BM_PlainReadHugeName)->Unit(benchmark::kMillisecond);

void BM_ReadApplyHugeName(benchmark::State& state) {
  const char* path = hugeNamePath();
  for (auto _ : state) {
    ProjectConfig p;
    benchmark::DoNotOptimize(applyProjectFile(p, readFile(path)));
  }
}
BENCHMARK(BM_ReadApplyHugeName)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrune
