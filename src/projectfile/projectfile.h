#pragma once
// The .mcq project file: one line of "[tag]value" records. The writer turns a
// ProjectConfig into those bytes; the reader numbers the values by position
// (tags are never read) and applies them to a ProjectConfig through the same
// assignments a click makes, so the selection rules run as values arrive.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/projectconfig.h"

namespace tavrune {

// The records of the project, in order, with nothing between them.
std::string writeProjectFile(const ProjectConfig& project);

// Cuts a file into items: item k is the text after the (k+1)-th "]", up to
// the next bracket. The items are views into bytes; splitting stops once
// maxItems items are complete, so a file of brackets costs no more than the
// items that are read.
std::vector<std::string_view> splitItems(std::string_view bytes, std::size_t maxItems = SIZE_MAX);

// Positions of the items for a variable count n (0..68).
namespace item {
inline constexpr int kMark = 0;
inline constexpr int kProjectName = 5;
inline constexpr int kAuthor = 6;
inline constexpr int kDate = 7;
inline constexpr int kFirstChoice = 8;
inline constexpr int kCount = 51;
constexpr int firstName(int) { return 52; }
constexpr int firstValue(int n) { return 52 + n; }
constexpr int firstEeprom(int n) { return 52 + 2 * n; }
constexpr int endMark(int n) { return 116 + 2 * n; }
// Items after the end mark of the largest table are never read.
inline constexpr int kMostRead = endMark(kGprRows) + 1;
}  // namespace item

inline constexpr std::string_view kFileMark = "Tavrune";
inline constexpr std::string_view kEndMark = "end";

// The largest file the open command and tavrune-asm read. A project is a few
// kilobytes; the limit leaves room for any padding a tool may add, and keeps
// an endless or huge input from filling the memory.
inline constexpr std::size_t kMaxProjectFileSize = std::size_t{64} << 20;  // 64 MiB

// Follows a file piece by piece as it is read and tells as soon as the bytes
// so far cannot pass the file-mark check, whatever follows. It refuses only
// what that check refuses: bytes before the first "]" (a byte-order mark, a
// tag) are let through, however many, since they belong to no item.
class FileMarkWatch {
 public:
  // False once the bytes given so far can no longer start a project file.
  bool stillPossible(std::string_view piece);

 private:
  enum class State { BeforeMark, InMark, Passed, Failed };
  State state_ = State::BeforeMark;
  std::size_t matched_ = 0;  // bytes of the mark seen while InMark
};

// A signed decimal integer, or hexadecimal after "$" or "0x"; leading blanks
// and a sign are allowed, nothing may follow. nullopt when not an integer.
std::optional<int> readInteger(std::string_view text);

enum class OpenError {
  None,
  NotProjectFile,  // Error 1.0: item 0 is not the file mark; nothing applied
  BadEnd,          // Error 1.1: everything applied, end mark missing
  Unreadable,      // Error 1.2: the file could not be read (reported by file access)
};

// Applies the bytes of a project file to the project. Fields the file does not
// provide keep their values; a count outside 0..68 is held to that range.
OpenError applyProjectFile(ProjectConfig& project, std::string_view bytes);

struct OpenMessage {
  std::string title;
  std::string text;
};
// The title and text of the message box for an open error ("Error 1.0", ...).
OpenMessage openErrorMessage(OpenError error);

}  // namespace tavrune
