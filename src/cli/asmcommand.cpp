#include "cli/asmcommand.h"

#include <cstdio>
#include <vector>

#include "fileio/fileio.h"
#include "generator/asmsource.h"
#include "model/completeness.h"
#include "projectfile/projectfile.h"

namespace tavrune::cli {

namespace {

void printError(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

int generate(const GenerateRequest& request) {
  const bool fromInput = request.project == "-";
  const ReadResult read = fromInput ? readStandardInput() : readWholeFile(request.project, Waiting::Allowed);
  ProjectConfig project;
  const OpenError error = read.ok() ? applyProjectFile(project, read.bytes) : OpenError::Unreadable;
  if (error != OpenError::None) {
    const OpenMessage message = openErrorMessage(error);
    std::string text = message.title + ": " + message.text;
    for (char& c : text)
      if (c == '\n') c = ' ';  // one line on a terminal
    if (!read.ok())
      text += " (" + (fromInput ? std::string("standard input") : request.project) + ": " +
              read.error.message() + ")";
    printError(text);
    return kFailure;
  }

  const AsmSource source = BuildAsmSource(project, request.language);
  const std::string text = joinAsmLines(source.lines);
  if (request.output.empty()) {
    if (const FileResult written = writeStandardOutput(text); !written.ok()) {
      printError("tavrune-asm: cannot write to standard output: " + written.error.message());
      return kFailure;
    }
  } else if (const FileResult written = replaceFileWithBackup(request.output, text); !written.ok()) {
    printError("tavrune-asm: cannot write " + request.output + ": " + written.error.message());
    return kFailure;
  }

  if (source.incomplete) {
    printError("incomplete project: missing " + joined(missingFields(project)));
    return kIncomplete;
  }
  return kComplete;
}

}  // namespace

std::string usageText() {
  return "Usage: tavrune-asm [--lang fr|en] [-o OUT.asm] PROJECT.mcq\n"
         "Writes the assembler source of a Tavrune project file.\n"
         "  --lang fr|en  language of the comments and labels (default fr)\n"
         "  -o OUT.asm    write to OUT.asm, keeping an existing file as OUT.BAK\n"
         "                (unless that backup exists); without -o the source goes to\n"
         "                standard output\n"
         "  --help        show this text\n"
         "  --version     show the version\n"
         "PROJECT.mcq may be - for standard input.\n"
         "Exit status: 0 complete project, 1 source written but project incomplete,\n"
         "2 error (arguments, project file or output).\n";
}

Request parseArguments(const std::vector<std::string>& arguments) {
  GenerateRequest request;
  bool languageSet = false;
  bool outputSet = false;
  bool optionsEnded = false;
  bool help = false;
  bool version = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // "-" alone names standard input, as for most Unix tools.
    const bool isOption = !optionsEnded && a.starts_with('-') && a != "-";
    if (!isOption) {
      if (!request.project.empty()) return UsageError{"more than one project file"};
      request.project = a;
      continue;
    }
    if (a == "--") {
      optionsEnded = true;
    } else if (a == "--help") {
      help = true;
    } else if (a == "--version") {
      version = true;
    } else if (a == "--lang" || a == "-o") {
      if (i + 1 >= arguments.size()) return UsageError{a + " needs a value"};
      const std::string& value = arguments[++i];
      if (a == "-o") {
        if (outputSet) return UsageError{"-o given twice"};
        if (value.empty()) return UsageError{"-o needs a file name"};
        request.output = value;
        outputSet = true;
      } else {
        if (languageSet) return UsageError{"--lang given twice"};
        if (value == "fr") {
          request.language = UiLanguage::French;
        } else if (value == "en") {
          request.language = UiLanguage::English;
        } else {
          return UsageError{"unknown language '" + value + "' (fr or en)"};
        }
        languageSet = true;
      }
    } else {
      return UsageError{"unknown option '" + a + "'"};
    }
  }
  if (help) return ShowHelp{};
  if (version) return ShowVersion{};
  if (request.project.empty()) return UsageError{"no project file"};
  return request;
}

int run(const std::vector<std::string>& arguments) {
  const Request request = parseArguments(arguments);
  if (const auto* error = std::get_if<UsageError>(&request)) {
    std::fprintf(stderr, "tavrune-asm: %s\n%s", error->message.c_str(), usageText().c_str());
    return kFailure;
  }
  if (std::holds_alternative<ShowHelp>(request)) {
    std::fputs(usageText().c_str(), stdout);
    return kComplete;
  }
  if (std::holds_alternative<ShowVersion>(request)) {
    std::fputs("tavrune-asm " TAVRUNE_VERSION "\n", stdout);
    return kComplete;
  }
  return generate(std::get<GenerateRequest>(request));
}

}  // namespace tavrune::cli
