#pragma once
// The one line diff of the generator: the regenerate window's marks, the
// unified diff of tavrune-asm --check and the source preview's changed lines
// all come from this edit script.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace tavrune {

struct LineEdit {
  enum Kind { Unchanged, Removed, Added };
  Kind kind;
  std::size_t oldIndex;  // Unchanged and Removed
  std::size_t newIndex;  // Unchanged and Added
};

// How many first and last lines the two sequences share (a line counted
// once): what lies between is all a change can have touched.
struct CommonEnds {
  std::size_t head = 0;
  std::size_t tail = 0;
};
CommonEnds commonEnds(std::span<const std::string_view> before, std::span<const std::string_view> after);

// Every line of both sequences in file order; in each run of changes the
// removed lines come before the added lines that take their place.
std::vector<LineEdit> lineEdits(std::span<const std::string_view> before,
                                std::span<const std::string_view> after);

// For each run of changes, the larger of the lines removed and added, so a
// line rewritten counts once.
std::size_t changedLineCount(std::span<const LineEdit> edits);

}  // namespace tavrune
