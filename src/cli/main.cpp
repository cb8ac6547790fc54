#include <string>
#include <vector>

#include "cli/asmcommand.h"
#include "fileio/fileio.h"

int main(int argc, char* argv[]) {
  tavrune::failWritesBeyondTheSizeLimit();
  // Arguments stay bytes: file names are passed to the system as they came.
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return tavrune::cli::run(arguments);
}
