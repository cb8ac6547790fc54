#include "cli/asmcommand.h"

#include <cstdio>

#include "fileio/fileio.h"
#include "generator/asmsource.h"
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

  const AsmSource source = BuildAsmSource(project, request.language);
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
         "Writes the assembler source of a Tavrune project file.\n"
         "  --lang fr|en  language of the comments and labels (default fr)\n"
         "  -o OUT.asm    write to OUT.asm, moving an existing file to OUT.BAK first\n"
         "                (unless that backup exists); without -o the source goes to\n"
         "                standard output\n"
         "  --help        show this text\n"
         "  --version     show the version\n"
         "Exit status: 0 complete project, 1 source written but project incomplete,\n"
         "2 error (arguments, project file or output).\n";
}

Request parseArguments(const QStringList& arguments) {
  GenerateRequest request;
  bool languageSet = false;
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
    } else if (a == QLatin1String("--lang") || a == QLatin1String("-o")) {
      if (i + 1 >= arguments.size()) return UsageError{local(a) + " needs a value"};
      const QString& value = arguments[++i];
      if (a == QLatin1String("-o")) {
        if (outputSet) return UsageError{"-o given twice"};
        if (value.isEmpty()) return UsageError{"-o needs a file name"};
        request.output = value;
        outputSet = true;
      } else {
        if (languageSet) return UsageError{"--lang given twice"};
        if (value == QLatin1String("fr")) {
          request.language = UiLanguage::French;
        } else if (value == QLatin1String("en")) {
          request.language = UiLanguage::English;
        } else {
          return UsageError{"unknown language '" + local(value) + "' (fr or en)"};
        }
        languageSet = true;
      }
    } else {
      return UsageError{"unknown option '" + local(a) + "'"};
    }
  }
  if (help) return ShowHelp{};
  if (version) return ShowVersion{};
  if (request.project.isEmpty()) return UsageError{"no project file"};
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
