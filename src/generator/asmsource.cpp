/*
 * Flattens the generated sections into one list of lines, moving each string instead of copying
 * it, and turns such a list into bytes.
 */
#include "generator/asmsource.h"

#include "rules/completeness.h"

namespace tavrune {

AsmSource BuildAsmSource(const ProjectConfig& project, UiLanguage language) {
  AsmSource source;
  source.incomplete = !isComplete(project);
  AsmSections sections = buildAsmSections(project, language);
  std::size_t count = 0;
  for (const auto& s : sections) count += s.size();
  source.lines.reserve(count);
  for (auto& s : sections)
    for (auto& line : s) source.lines.push_back(std::move(line));
  return source;
}

std::string joinAsmLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  // Counts two bytes per line for CR LF, so the reserve is 2 bytes over, or 0 for no lines.
  for (const auto& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) bytes.append("\r\n");
    bytes.append(lines[i]);
  }
  return bytes;
}

}  // namespace tavrune
