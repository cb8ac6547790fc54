#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/asmcommand.h"
#include "fileio/fileio.h"

int main(int argc, char* argv[]) {
  tavrune::failWritesBeyondTheSizeLimit();
  // Arguments stay bytes: file names are passed to the system as they came.
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  try {
    return tavrune::cli::run(arguments);
  } catch (const std::exception& error) {
    // No memory for a source built from a huge project, for one: a failure
    // with its reason, not an abort.
    std::fprintf(stderr, "tavrune-asm: %s\n", error.what());
    return tavrune::cli::kFailure;
  }
}
