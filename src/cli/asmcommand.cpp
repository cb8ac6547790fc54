#include "cli/asmcommand.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#include "fileio/fileio.h"
#include "generator/asmsource.h"
#include "generator/keepcode.h"
#include "generator/sourcediff.h"
#include "projectfile/projectfile.h"
#include "rules/completeness.h"

namespace tavrune::cli {

namespace {

void printError(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

// Whether -o names the project file, by the same name, a link or a second
// name of it; standard input counts when it is a file.
bool outputIsTheProject(const GenerateRequest& request) {
  if (request.output.empty()) return false;
  const std::filesystem::path project = request.project == "-" ? "/dev/stdin" : request.project;
  std::error_code error;
  return std::filesystem::equivalent(project, request.output, error) && !error;
}

int generate(const GenerateRequest& request) {
  // Checked first: written over, the project would be gone for good once a
  // backup of its name exists.
  if (outputIsTheProject(request)) {
    printError("tavrune-asm: cannot write " + request.output + ": it is the project file; nothing written");
    return kFailure;
  }
  const bool fromInput = request.project == "-";
  // Read as the open command reads: within the limit, and no further than the
  // bytes that show it is no project file, so that an endless input ends.
  FileMarkWatch watch;
  const ReadLimits limits{kMaxProjectFileSize,
                          [&watch](std::string_view piece) { return watch.stillPossible(piece); }};
  const ReadResult read =
      fromInput ? readStandardInput(limits) : readWholeFile(request.project, Waiting::Allowed, limits);
  ProjectConfig project;
  OpenError error = OpenError::Unreadable;
  if (read.error == readStopped()) {
    error = OpenError::NotProjectFile;
  } else if (read.ok()) {
    try {
      error = applyProjectFile(project, read.bytes);
    } catch (const std::exception&) {
      // As the open command of the windows: any failure while applying is 1.2.
      error = OpenError::Unreadable;
    }
  }
  if (error != OpenError::None) {
    const OpenMessage message = openErrorMessage(error, chipNameOf(read.bytes));
    std::string text = message.title + ": " + message.text;
    for (char& c : text)
      if (c == '\n') c = ' ';  // one line on a terminal
    if (error == OpenError::Unreadable && !read.ok())
      text += " (" + (fromInput ? std::string("standard input") : request.project) + ": " +
              read.error.message() + ")";
    printError(text);
    return kFailure;
  }

  AsmSource source = BuildAsmSource(project, request.language);
  // The output as it is now, for the code it holds or to compare with.
  std::optional<std::string> existing;
  if (request.keepCode || request.check) {
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(request.output, ignored);
    if (std::filesystem::exists(status)) {
      // Only a file can hold the user's code; a device or FIFO would be consumed.
      ReadResult current = std::filesystem::is_regular_file(status)
                               ? readWholeFile(request.output, Waiting::Refused, {kMaxSourceFileSize, {}})
                               : ReadResult{{}, notARegularFile()};
      if (!current.ok()) {
        printError("tavrune-asm: " + request.output + ": cannot read it: " + current.error.message() +
                   "; nothing written");
        return kFailure;
      }
      existing = std::move(current.bytes);
    }
  }
  if (request.keepCode && existing) {
    KeptCode kept = keepUserCode(*existing, project,
                                 request.languageSet ? std::optional(request.language) : std::nullopt);
    if (kept.fault != KeepCodeFault::None) {
      printError("tavrune-asm: " + request.output + ": " + kept.message + "; nothing written");
      return kFailure;
    }
    // Code whose place the project no longer has waits after END: say so.
    if (!kept.newlySetAside.empty())
      printError("tavrune-asm: " + request.output + ": " + keptPlacesSummary(kept, UiLanguage::English));
    source.lines = std::move(kept.lines);
  }
  const std::string text = joinAsmLines(source.lines);
  if (request.check) {
    const std::string diff =
        unifiedDiff(existing.value_or(""), text, existing ? request.output : "/dev/null", request.output);
    if (const FileResult written = writeStandardOutput(diff); !written.ok()) {
      printError("tavrune-asm: cannot write to standard output: " + written.error.message());
      return kFailure;
    }
    if (source.incomplete) printError("incomplete project: missing " + joined(missingFields(project)));
    return existing == text ? kUpToDate : kWouldChange;
  }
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
         "       tavrune-asm --keep-code [--lang fr|en] -o OUT.asm PROJECT.mcq\n"
         "       tavrune-asm [--keep-code] --check [--lang fr|en] -o OUT.asm PROJECT.mcq\n"
         "Writes the assembler source of a Tavrune project file.\n"
         "  --lang fr|en  language of the comments and labels (default fr)\n"
         "  -o OUT.asm    write to OUT.asm, keeping an existing file as OUT.BAK\n"
         "                (unless that backup exists); without -o the source goes to\n"
         "                standard output\n"
         "  --keep-code   keep the code written in OUT.asm: the interrupt routine after\n"
         "                the save of W and STATUS, and everything after the main\n"
         "                program's label but the delay routines, written anew;\n"
         "                OUT.asm stays in its language (a --lang\n"
         "                that differs is an error), and when a place is not found\n"
         "                nothing is written\n"
         "  --check       write nothing: print as a unified diff (diff -u) what writing\n"
         "                OUT.asm would change, and exit 0 when it is up to date, 1\n"
         "                when it would change (or does not exist), 2 on an error;\n"
         "                patch --binary OUT.asm applies the diff\n"
         "  --help        show this text\n"
         "  --version     show the version\n"
         "PROJECT.mcq may be - for standard input.\n"
         "Exit status: 0 complete project, 1 source written but project incomplete,\n"
         "2 error (arguments, project file or output). With --check: 0 up to date,\n"
         "1 would change, 2 error.\n";
}

Request parseArguments(const std::vector<std::string>& arguments) {
  GenerateRequest request;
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
    } else if (a == "--check") {
      if (request.check) return UsageError{"--check given twice"};
      request.check = true;
    } else if (a == "--keep-code") {
      if (request.keepCode) return UsageError{"--keep-code given twice"};
      request.keepCode = true;
    } else if (a == "--lang" || a == "-o") {
      if (i + 1 >= arguments.size()) return UsageError{a + " needs a value"};
      const std::string& value = arguments[++i];
      if (a == "-o") {
        if (outputSet) return UsageError{"-o given twice"};
        if (value.empty()) return UsageError{"-o needs a file name"};
        request.output = value;
        outputSet = true;
      } else {
        if (request.languageSet) return UsageError{"--lang given twice"};
        if (value == "fr") {
          request.language = UiLanguage::French;
        } else if (value == "en") {
          request.language = UiLanguage::English;
        } else {
          return UsageError{"unknown language '" + value + "' (fr or en)"};
        }
        request.languageSet = true;
      }
    } else {
      return UsageError{"unknown option '" + a + "'"};
    }
  }
  if (help) return ShowHelp{};
  if (version) return ShowVersion{};
  if (request.project.empty()) return UsageError{"no project file"};
  if (request.keepCode && !outputSet)
    return UsageError{"--keep-code needs -o OUT.asm, the source whose code it keeps"};
  if (request.check && !outputSet) return UsageError{"--check needs -o OUT.asm, the source it compares"};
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
