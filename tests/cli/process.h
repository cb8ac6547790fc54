#pragma once
// Runs a program to its end for the tests of the command line and toolchain.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavrune::testing_support {

struct ProcessResult {
  bool finished = false;  // started and ended by itself within the time limit
  int exitCode = -1;
  std::string out;
  std::string err;
  double seconds = 0;        // from the start to the end of the program
  long peakResidentKiB = 0;  // the most memory it and its children held at once
};

struct ProcessOptions {
  std::string input;
  std::filesystem::path workingDirectory;
  std::filesystem::path standardOutputFile;  // instead of capturing standard output
  std::vector<std::string> environment;      // NAME=value pairs added to the test's own
  int timeoutMs = 30000;
};

// The program is looked up in PATH when its name has no slash.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options = {});

// The full name of a program in PATH, or nullopt.
std::optional<std::filesystem::path> findExecutable(const std::string& name);

}  // namespace tavrune::testing_support
