#pragma once
// The .mcq project file: one line of "[tag]value" records. The writer turns a
// ProjectConfig into those bytes; the reader numbers the values by position
// (tags are read only to tell the optional records of section 13) and applies
// them to a ProjectConfig through the same assignments a click makes, so the
// selection rules run as values arrive.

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

// Positions of the items, the same for every chip up to the choices.
namespace item {
inline constexpr int kMark = 0;
inline constexpr int kChip = 4;
inline constexpr int kProjectName = 5;
inline constexpr int kAuthor = 6;
inline constexpr int kDate = 7;
inline constexpr int kFirstChoice = 8;
}  // namespace item

// The positions after the choices, which the chip decides, for a variable
// count n (0 to the chip's rows). The 16F84A's count is item 51, its end mark
// item 116 + 2n. A chip with peripherals has its settings, section 12,
// between the EEPROM and the end mark.
struct ItemLayout {
  int count;  // NbVariables
  int eepromBytes;
  int settings;  // the chip's settings, 0 on a chip without peripherals
  constexpr int firstName(int) const { return count + 1; }
  constexpr int firstValue(int n) const { return count + 1 + n; }
  constexpr int firstEeprom(int n) const { return count + 1 + 2 * n; }
  constexpr int firstSetting(int n) const { return count + 1 + 2 * n + eepromBytes; }
  constexpr int endMark(int n) const { return count + 1 + 2 * n + eepromBytes + settings; }
};
ItemLayout itemLayout(const Chip& chip);

// Section 13 holds at most this many records, between section 12 (10 on
// the 16F84A) and the end mark.
inline constexpr int kMostOptionRecords = 19;
// Items after the end mark of the largest table of any chip are never read.
inline constexpr int kMostRead =
    item::kFirstChoice + kChoiceCount + 1 + 2 * kMostGprRows + kMostEepromRows + kSettingCount + kMostOptionRecords + 1;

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
  UnknownChip,     // Error 1.4: [0.5] names no chip of this version; nothing applied
};

// Applies the bytes of a project file to the project, whose chip becomes the
// one [0.5] names. Fields the file does not provide keep their values; a
// count outside 0 and the chip's rows is held to that range. The settings
// start from power-on: a file of a chip with peripherals that has no section
// 12 (written before it existed) opens with every peripheral off; a setting
// out of its range, or one the rules refuse, stays at power-on.
OpenError applyProjectFile(ProjectConfig& project, std::string_view bytes);

// The chip name the file's [0.5] holds, as it stands, for the message of UnknownChip.
std::string chipNameOf(std::string_view bytes);

struct OpenMessage {
  std::string title;
  std::string text;
};
// The title and text of the message box for an open error ("Error 1.0", ...);
// chipName is the name UnknownChip reports.
OpenMessage openErrorMessage(OpenError error, std::string_view chipName = {});

}  // namespace tavrune
