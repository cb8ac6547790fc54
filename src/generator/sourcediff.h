#pragma once
// What writing a source changes in the file on disk, line by line: the marks
// the regenerate window shows and the unified diff of tavrune-asm --check,
// both from one edit script. Bytes in, lines or bytes out; no file access.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generator/keepcode.h"
#include "model/projectconfig.h"

namespace tavrune {

enum class LineMark {
  Unchanged,
  Kept,     // unchanged, and one of the user's lines carried over
  Removed,  // in the file now, gone after the write
  Added,    // new with the write
};

struct MarkedLine {
  LineMark mark = LineMark::Unchanged;
  std::string text;  // without its line end
};

struct SourceDiff {
  // Both files' lines in one sequence; the removed lines of a change come
  // before the added lines that take their place.
  std::vector<MarkedLine> lines;
  std::size_t keptLines = 0;
  // Lines that change: for each run of changes, the larger of the lines
  // removed and added, so a line rewritten counts once.
  std::size_t changedLines = 0;
  std::optional<std::size_t> firstChange;  // index into lines
  // Some line that stays has another end in the file (an editor saved LF)
  // and gets CR LF with the write.
  bool lineEndsBecomeCrLf = false;
};

// The lines of written marked against existing; a line of written that falls
// in one of userLines and is unchanged is Kept. Lines end at CR LF, LF or CR,
// as the keep-code merge reads them, and compare without their ends: a file
// an editor saved with LF shows its real changes only, and lineEndsBecomeCrLf
// tells that the ends change too.
SourceDiff diffSource(std::string_view existing, std::string_view written,
                      std::span<const LineRange> userLines = {});

// The "diff -u" text that turns existing into written, with three lines of
// context, or nothing when the two are equal. The lines are the files' bytes,
// CR included; a last line without LF is followed by
// "\ No newline at end of file", so "patch --binary" applies it. oldName
// "/dev/null" stands for a file that does not exist yet.
std::string unifiedDiff(std::string_view existing, std::string_view written, std::string_view oldName,
                        std::string_view newName);

// What the generate command writes into a file that exists, and what it offers.
enum class RegenerationOffer {
  Replace,        // no code of the user's to keep: the plain generation, as ever
  KeepOrReplace,  // the user's code can be kept: the choice between the two
  ReplaceOnly,    // the file holds code, but a place cannot be found
};

struct Regeneration {
  RegenerationOffer offer = RegenerationOffer::Replace;
  KeptCode kept;        // the merge, or for ReplaceOnly its fault
  std::string written;  // KeepOrReplace: the merged source's bytes
  // KeepOrReplace: the file against the merged source; ReplaceOnly: against
  // the plain generation, which is then the only write offered.
  SourceDiff diff;
};

// For the bytes of an existing file: whether it is a source this program
// wrote whose places hold the user's code, and if so the merge and its diff.
// plain is the plain generation's bytes, in the interface language.
Regeneration planRegeneration(std::string_view existing, const ProjectConfig& project,
                              std::string_view plain);

}  // namespace tavrune
