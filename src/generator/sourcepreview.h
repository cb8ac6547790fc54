#pragma once
// The source the generate command would write now, for the window that shows
// it while the user chooses: the generator's own lines, for an incomplete
// project with each missing choice at the value the chip has when nothing
// sets it, which lines those values make, and which lines a change altered.
// The model in, lines and marks out; the window only shows them.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "generator/linediff.h"
#include "model/projectconfig.h"

namespace tavrune {

// The project with every missing choice at the chip's power-on value: the
// erased configuration word (every bit 1), OPTION_REG 0xFF, TRIS bits 1
// (inputs), output levels 0, INTCON 0; the prescaler's rates as that
// OPTION_REG gives them. Texts and table cells stay as they are, empty or not.
ProjectConfig withPowerOnValues(const ProjectConfig& project);

struct SourcePreview {
  // As BuildAsmSource makes them for withPowerOnValues(project): for a
  // complete project, the lines of the file the generate command writes.
  std::vector<std::string> lines;
  // For each line: it holds a power-on value or an empty identity text,
  // that is, it would read otherwise had the user made that choice.
  std::vector<bool> fromPowerOn;
  // "Projet incomplet : " and what is missing, as the completeness check
  // names it; empty for a complete project.
  std::string incompleteLine;
};

SourcePreview buildSourcePreview(const ProjectConfig& project, UiLanguage language);

struct PreviewChange {
  std::vector<std::size_t> changedLines;  // lines of after, new or rewritten, in order
  // As the state line counts them: for each run of changes, the larger of
  // the lines removed and added, so a line rewritten counts once.
  std::size_t count = 0;
  // The line of after where the first change stands, also when it only
  // removed lines; none when the two are equal.
  std::optional<std::size_t> firstChange;
};

PreviewChange comparePreview(const std::vector<std::string>& before, const std::vector<std::string>& after);

// How many first and last lines the two texts share (linediff.h).
CommonEnds commonEnds(const std::vector<std::string>& before, const std::vector<std::string>& after);

// "3 lignes modifiées" / "3 lines changed", "1 ligne modifiée" / "1 line changed".
std::string changedLinesText(std::size_t count, UiLanguage language);

}  // namespace tavrune
