#pragma once
// tavrune-asm: regenerates the assembler source of a project file without the
// windows. The project is read exactly as the open command reads it, the source
// is built by BuildAsmSource and goes to standard output or, with -o, through
// the same backup-and-replace file part as the generate command. With
// --keep-code the user's code of an existing output is carried into the new one;
// --check writes nothing and prints, as a unified diff, what the write would change.

#include <string>
#include <variant>
#include <vector>

#include "model/projectconfig.h"

namespace tavrune::cli {

enum ExitStatus : int {
  kComplete = 0,     // source written, project complete
  kIncomplete = 1,   // source written, project incomplete
  kFailure = 2,      // bad arguments, unreadable or invalid project, output not written
  kUpToDate = 0,     // --check: the output is what the command would write
  kWouldChange = 1,  // --check: it is not, or it does not exist
};

struct GenerateRequest {
  UiLanguage language = UiLanguage::French;
  bool languageSet = false;  // --lang given
  bool keepCode = false;     // carry the user's code over from an existing output
  bool check = false;        // write nothing; print what writing would change
  std::string output;        // empty: standard output
  std::string project;       // "-": standard input
};
struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
  std::string message;
};

using Request = std::variant<GenerateRequest, ShowHelp, ShowVersion, UsageError>;

// The arguments after the program name.
Request parseArguments(const std::vector<std::string>& arguments);

std::string usageText();

// Runs the command; messages go to standard error.
int run(const std::vector<std::string>& arguments);

}  // namespace tavrune::cli
