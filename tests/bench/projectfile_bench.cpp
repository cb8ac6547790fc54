// Writing and reading project files: the worked example, a full variable
// table, and hostile files of 1, 10 and 50 MB (nothing but "]", "[]" pairs,
// a huge project name) to show that reading stays linear.
//
// `projectfile_bench --peak-memory` measures peak memory instead: for each
// hostile file it starts a fresh copy of itself that reads the file into
// memory and applies it, and prints that process's peak resident size (Linux).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "projectfile/projectfile.h"
#include "support/exampleproject.h"

extern char** environ;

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

// --- Hostile files ------------------------------------------------------------------------------------

enum Shape : int { kClosing, kPairs, kHugeName };
constexpr const char* kShapeNames[] = {"closing", "pairs", "hugename"};
constexpr int kSizesMb[] = {1, 10, 50};

// About `megabytes` MB. The bracket floods start with the file mark, so that
// the reader goes past its first check and applies every item it reaches.
std::string hostileFile(Shape shape, int megabytes) {
  const std::size_t size = static_cast<std::size_t>(megabytes) << 20;
  if (shape == kHugeName) {
    ProjectConfig p = testing_support::exampleProject();
    const std::size_t rest = writeProjectFile(p).size() - p.text(TextField::ProjectName).size();
    p.setText(TextField::ProjectName, std::string(size - rest, 'n'));
    return writeProjectFile(p);
  }
  std::string file = "[0.1]Tavrune";
  const std::string unit = shape == kClosing ? "]" : "[]";
  file.reserve(size);
  while (file.size() + unit.size() <= size) file += unit;
  return file;
}

std::string hostilePath(Shape shape, int megabytes) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/tavrune-bench-" + kShapeNames[shape] + "-" +
         std::to_string(megabytes) + ".mcq";
}

// Written once per run, so that the timed loops and the measuring processes
// read the same bytes.
const std::string& hostileFileOnDisk(Shape shape, int megabytes) {
  static std::string paths[3][3];
  std::string& path = paths[shape][megabytes == 1 ? 0 : megabytes == 10 ? 1 : 2];
  if (path.empty()) {
    path = hostilePath(shape, megabytes);
    std::ofstream(path, std::ios::binary) << hostileFile(shape, megabytes);
  }
  return path;
}

// Into a string of the file's size, as the program reads a project file.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// The yardstick: reading the file into memory.
void BM_PlainRead(benchmark::State& state) {
  const std::string& path =
      hostileFileOnDisk(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(readFile(path));
}

// Applying bytes already in memory.
void BM_Apply(benchmark::State& state) {
  const std::string bytes =
      readFile(hostileFileOnDisk(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1))));
  readAndApply(state, bytes);
}

// Both, as the open command does.
void BM_ReadApply(benchmark::State& state) {
  const std::string& path =
      hostileFileOnDisk(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    ProjectConfig p;
    benchmark::DoNotOptimize(applyProjectFile(p, readFile(path)));
  }
}

void hostileArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"shape", "MB"});
  for (int shape : {kClosing, kPairs, kHugeName})
    for (int mb : kSizesMb) b->Args({shape, mb});
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_PlainRead)->Apply(hostileArgs);
BENCHMARK(BM_Apply)->Apply(hostileArgs);
BENCHMARK(BM_ReadApply)->Apply(hostileArgs);

// --- Peak memory ------------------------------------------------------------------------------------------

// The peak resident size of this process image (VmHWM). getrusage's maxrss
// would not do: it keeps the peak of the process that started this one.
long peakKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// In the measuring process: the peak after reading the file, and after applying it.
int measure(const char* path) {
  const long start = peakKb();
  const std::string bytes = readFile(path);
  const long read = peakKb();
  ProjectConfig p;
  const OpenError error = applyProjectFile(p, bytes);
  benchmark::DoNotOptimize(p);
  const long applied = peakKb();
  std::printf("%ld %ld %ld %d\n", start, read, applied, static_cast<int>(error));
  return 0;
}

int peakMemoryTable(const char* self) {
  std::printf("%-9s %6s %12s %14s %15s %13s %s\n", "shape", "MB", "file KiB", "peak at start",
              "after reading", "after apply", "(peak - start) / file");
  for (Shape shape : {kClosing, kPairs, kHugeName}) {
    for (int mb : kSizesMb) {
      const std::string path = hostileFileOnDisk(shape, mb);
      const long fileKb = static_cast<long>(readFile(path).size() >> 10);
      char outName[] = "/tmp/tavrune-peak-XXXXXX";
      const int out = mkstemp(outName);
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_adddup2(&actions, out, 1);
      char* argv[] = {const_cast<char*>(self), const_cast<char*>("--measure"),
                      const_cast<char*>(path.c_str()), nullptr};
      pid_t pid = 0;
      if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, environ) != 0) return 1;
      int status = 0;
      waitpid(pid, &status, 0);
      posix_spawn_file_actions_destroy(&actions);
      long start = 0, read = 0, applied = 0;
      int error = 0;
      FILE* f = std::fopen(outName, "r");
      const int got = f ? std::fscanf(f, "%ld %ld %ld %d", &start, &read, &applied, &error) : 0;
      if (f) std::fclose(f);
      std::remove(outName);
      if (got != 4) return 1;
      std::printf("%-9s %6d %12ld %10ld KiB %11ld KiB %9ld KiB %.2f\n", kShapeNames[shape], mb, fileKb, start,
                  read, applied, static_cast<double>(applied - start) / static_cast<double>(fileKb));
    }
  }
  return 0;
}

}  // namespace
}  // namespace tavrune

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--measure") == 0) return tavrune::measure(argv[2]);
  if (argc == 2 && std::strcmp(argv[1], "--peak-memory") == 0) return tavrune::peakMemoryTable(argv[0]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
