#include <string>
#include <vector>

#include "cli/asmcommand.h"

int main(int argc, char* argv[]) {
  // Arguments stay bytes: file names are passed to the system as they came.
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return tavrune::cli::run(arguments);
}
