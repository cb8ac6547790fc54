/*
 * Turns two sequences of lines into an edit script that holds positions, not text. The shared
 * first and last lines are split off, dtl searches only what lies between, and the three parts are
 * joined in order. The count of changed lines needs the script alone: its Unchanged entries are
 * the borders between runs of changes.
 */
#include "generator/linediff.h"

#include <dtl/dtl.hpp>

#include <algorithm>

namespace tavrune {

CommonEnds commonEnds(std::span<const std::string_view> a, std::span<const std::string_view> b) {
  CommonEnds ends;
  while (ends.head < a.size() && ends.head < b.size() && a[ends.head] == b[ends.head]) ++ends.head;
  // The tail may use only lines the head left over, or the middle ranges cut from these counts
  // would end before they begin. With x, x against x, head is 1 and tail stays 0.
  while (ends.tail < a.size() - ends.head && ends.tail < b.size() - ends.head &&
         a[a.size() - 1 - ends.tail] == b[b.size() - 1 - ends.tail])
    ++ends.tail;
  return ends;
}

std::vector<LineEdit> lineEdits(std::span<const std::string_view> a, std::span<const std::string_view> b) {
  std::vector<LineEdit> edits;
  // Common first and last lines need no search; most of a regenerated file is such.
  // Named, not bound: a lambda below captures head.
  const CommonEnds ends = commonEnds(a, b);
  const std::size_t head = ends.head;
  const std::size_t tail = ends.tail;
  for (std::size_t i = 0; i < head; ++i) edits.push_back({LineEdit::Unchanged, i, i});

  const std::vector<std::string_view> middleA(a.begin() + static_cast<std::ptrdiff_t>(head),
                                              a.end() - static_cast<std::ptrdiff_t>(tail));
  const std::vector<std::string_view> middleB(b.begin() + static_cast<std::ptrdiff_t>(head),
                                              b.end() - static_cast<std::ptrdiff_t>(tail));
  std::vector<LineEdit> removed;
  std::vector<LineEdit> added;
  // Removals and additions wait in separate lists because a run may mix them; emptying both here
  // puts the removals first.
  const auto flush = [&] {
    edits.insert(edits.end(), removed.begin(), removed.end());
    edits.insert(edits.end(), added.begin(), added.end());
    removed.clear();
    added.clear();
  };
  // With one side empty, at most one of these loops runs. The 0 fills the index that the kind
  // leaves unused.
  if (middleA.empty() || middleB.empty()) {
    for (std::size_t i = 0; i < middleA.size(); ++i) removed.push_back({LineEdit::Removed, head + i, 0});
    for (std::size_t i = 0; i < middleB.size(); ++i) added.push_back({LineEdit::Added, 0, head + i});
  } else {
    dtl::Diff<std::string_view> diff(middleA, middleB);
    diff.compose();
    // dtl counts lines from 1 in each sequence.
    const auto index = [head](long long n) { return head + static_cast<std::size_t>(n - 1); };
    for (const auto& [line, info] : diff.getSes().getSequence()) {
      if (info.type == dtl::SES_DELETE) {
        removed.push_back({LineEdit::Removed, index(info.beforeIdx), 0});
      } else if (info.type == dtl::SES_ADD) {
        added.push_back({LineEdit::Added, 0, index(info.afterIdx)});
      } else {
        // A common line closes the run, so what is waiting must go out before it.
        flush();
        edits.push_back({LineEdit::Unchanged, index(info.beforeIdx), index(info.afterIdx)});
      }
    }
  }
  flush();
  // Counts back from each end, as the lengths may differ: with 10 and 12 lines and a tail of 2,
  // the pairs are 8/10 and 9/11.
  for (std::size_t i = tail; i > 0; --i) edits.push_back({LineEdit::Unchanged, a.size() - i, b.size() - i});
  return edits;
}

std::size_t changedLineCount(std::span<const LineEdit> edits) {
  std::size_t count = 0;
  std::size_t removed = 0;
  std::size_t added = 0;
  for (const LineEdit& e : edits) {
    // Removed, Removed, Added, Unchanged, Added gives 2 for the first run and 1 for the second, 3
    // in all.
    if (e.kind == LineEdit::Unchanged) {
      count += std::max(removed, added);
      removed = added = 0;
    } else {
      ++(e.kind == LineEdit::Removed ? removed : added);
    }
  }
  // A run at the very end has no Unchanged entry after it, so it is added here.
  return count + std::max(removed, added);
}

}  // namespace tavrune
