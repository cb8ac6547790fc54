#include "cli/asmcommand.h"

#include <QFileInfo>

#include <cstdio>

#include "fileio/fileio.h"
#include "generator/asmsource.h"
#include "generator/keepcode.h"
#include "model/completeness.h"
#include "projectfile/projectfile.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace tavrune::cli {

namespace {

void printError(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

std::string local(const QString& s) { return s.toLocal8Bit().toStdString(); }

bool writeStandardOutput(const std::string& bytes) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);  // no CR LF translation of the CR LF already there
#endif
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  return std::fflush(stdout) == 0 && written && !std::ferror(stdout);
}

std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

int generate(const GenerateRequest& request) {
  const std::optional<std::string> bytes = readWholeFile(request.project);
  ProjectConfig project;
  const OpenError error = bytes ? applyProjectFile(project, *bytes) : OpenError::Unreadable;
  if (error != OpenError::None) {
    const OpenMessage message = openErrorMessage(error);
    std::string text = message.text;
    for (char& c : text)
      if (c == '\n') c = ' ';  // one line on a terminal
    printError(message.title + ": " + text);
    return kFailure;
  }

  AsmSource source = BuildAsmSource(project, request.language);
  if (request.keepCode && QFileInfo::exists(request.output)) {
    const std::optional<std::string> existing = readWholeFile(request.output);
    KeptCode kept;
    if (existing)
      kept = keepUserCode(*existing, project,
                          request.languageSet ? std::optional(request.language) : std::nullopt);
    if (!existing || kept.fault != KeepCodeFault::None) {
      printError("tavrune-asm: " + local(request.output) + ": " +
                 (existing ? kept.message : "cannot read it") + "; nothing written");
      return kFailure;
    }
    source.lines = std::move(kept.lines);
  }
  const std::string text = joinAsmLines(source.lines);
  if (request.output.isEmpty()) {
    if (!writeStandardOutput(text)) {
      printError("tavrune-asm: cannot write to standard output");
      return kFailure;
    }
  } else if (!replaceFileWithBackup(request.output, text)) {
    printError("tavrune-asm: cannot write " + local(request.output));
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
         "Writes the assembler source of a Tavrune project file.\n"
         "  --lang fr|en  language of the comments and labels (default fr)\n"
         "  -o OUT.asm    write to OUT.asm, moving an existing file to OUT.BAK first\n"
         "                (unless that backup exists); without -o the source goes to\n"
         "                standard output\n"
         "  --keep-code   keep the code written in OUT.asm: the interrupt routine after\n"
         "                the save of W and STATUS, and everything after the main\n"
         "                program's label; OUT.asm stays in its language (a --lang\n"
         "                that differs is an error), and when a place is not found\n"
         "                nothing is written\n"
         "  --help        show this text\n"
         "  --version     show the version\n"
         "Exit status: 0 complete project, 1 source written but project incomplete,\n"
         "2 error (arguments, project file or output).\n";
}

Request parseArguments(const QStringList& arguments) {
  GenerateRequest request;
  bool outputSet = false;
  bool optionsEnded = false;
  bool help = false;
  bool version = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    const bool isOption = !optionsEnded && a.startsWith(QLatin1Char('-'));
    if (!isOption) {
      if (!request.project.isEmpty()) return UsageError{"more than one project file"};
      request.project = a;
      continue;
    }
    if (a == QLatin1String("--")) {
      optionsEnded = true;
    } else if (a == QLatin1String("--help")) {
      help = true;
    } else if (a == QLatin1String("--version")) {
      version = true;
    } else if (a == QLatin1String("--keep-code")) {
      if (request.keepCode) return UsageError{"--keep-code given twice"};
      request.keepCode = true;
    } else if (a == QLatin1String("--lang") || a == QLatin1String("-o")) {
      if (i + 1 >= arguments.size()) return UsageError{local(a) + " needs a value"};
      const QString& value = arguments[++i];
      if (a == QLatin1String("-o")) {
        if (outputSet) return UsageError{"-o given twice"};
        if (value.isEmpty()) return UsageError{"-o needs a file name"};
        request.output = value;
        outputSet = true;
      } else {
        if (request.languageSet) return UsageError{"--lang given twice"};
        if (value == QLatin1String("fr")) {
          request.language = UiLanguage::French;
        } else if (value == QLatin1String("en")) {
          request.language = UiLanguage::English;
        } else {
          return UsageError{"unknown language '" + local(value) + "' (fr or en)"};
        }
        request.languageSet = true;
      }
    } else {
      return UsageError{"unknown option '" + local(a) + "'"};
    }
  }
  if (help) return ShowHelp{};
  if (version) return ShowVersion{};
  if (request.project.isEmpty()) return UsageError{"no project file"};
  if (request.keepCode && !outputSet)
    return UsageError{"--keep-code needs -o OUT.asm, the source whose code it keeps"};
  return request;
}

int run(const QStringList& arguments) {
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
