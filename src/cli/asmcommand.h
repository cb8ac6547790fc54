#pragma once
// tavrune-asm: regenerates the assembler source of a project file without the
// windows. The project is read exactly as the open command reads it, the source
// is built by BuildAsmSource and goes to standard output or, with -o, through
// the same backup-and-replace file part as the generate command. With
// --keep-code the user's code of an existing output is carried into the new one.

#include <string>
#include <variant>
#include <vector>

#include "model/projectconfig.h"

namespace tavrune::cli {

enum ExitStatus : int {
  kComplete = 0,    // source written, project complete
  kIncomplete = 1,  // source written, project incomplete
  kFailure = 2,     // bad arguments, unreadable or invalid project, output not written
};

struct GenerateRequest {
  UiLanguage language = UiLanguage::French;
  bool languageSet = false;  // --lang given
  bool keepCode = false;     // carry the user's code over from an existing output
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
