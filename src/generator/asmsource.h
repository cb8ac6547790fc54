#pragma once
// The assembler source file as a pure function of the project and the
// language: eleven sections of lines (Windows-1252, no line ends), joined with
// CR LF by joinAsmLines. Writing the file is the caller's business (fileio).

#include <array>
#include <string>
#include <vector>

#include "model/projectconfig.h"

namespace tavrune {

inline constexpr int kAsmSectionCount = 11;

using AsmSections = std::array<std::vector<std::string>, kAsmSectionCount>;

struct AsmSource {
  std::vector<std::string> lines;
  bool incomplete = false;  // the save command's completeness check failed
};

// The sections in file order: header, processor, configuration bits, macros,
// EEPROM data, variables, reset vector, interrupt routine, initialisation,
// its continuation (ports, variables, TMR0, INTCON) and the main program.
AsmSections buildAsmSections(const ProjectConfig& project, UiLanguage language);

// Every line of the file, sections 1 to 11, and whether the project is incomplete.
AsmSource BuildAsmSource(const ProjectConfig& project, UiLanguage language);

// The file's bytes: each line followed by CR LF, except the last one.
std::string joinAsmLines(const std::vector<std::string>& lines);

}  // namespace tavrune
