#pragma once
// Regenerating a source without losing what the user wrote in it: the lines of
// the interrupt routine and of the main program are taken from an existing
// source and put into the newly generated one. Bytes in, lines out; reading and
// writing the files is the caller's business.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/projectconfig.h"

namespace tavrune {

// The two places of a generated source where the user's code lives.
enum class CodePlace {
  InterruptRoutine,  // after the save of W and STATUS, up to their restore
  MainProgram,       // after the main label, up to the final END
};

enum class KeepCodeFault {
  None,
  NotGenerated,      // no generated header, or headers of both languages
  OtherLanguage,     // the existing source is not in the language asked for
  AnchorMissing,     // a line that bounds a place is not there
  AnchorRepeated,    // it is there more than once
  AnchorsOutOfOrder  // the line that ends a place comes before the one that opens it
};

// Lines [first, last) of a source, counted from 0.
struct LineRange {
  std::size_t first = 0;
  std::size_t last = 0;
  std::size_t size() const { return last - first; }
  bool contains(std::size_t line) const { return line >= first && line < last; }
};

struct KeptCode {
  KeepCodeFault fault = KeepCodeFault::None;
  CodePlace place = CodePlace::InterruptRoutine;  // for the anchor faults
  std::string anchor;                             // the anchor faults: the line looked for
  std::size_t occurrences = 0;                    // AnchorRepeated: how often it is there
  std::string message;                            // one line of English, empty without a fault
  UiLanguage language = UiLanguage::French;       // of the merged source
  std::vector<std::string> lines;                 // the merged source, only without a fault

  // Where the carried lines lie in lines: the two places, and what followed
  // the old END (after the new one), the code set aside included. With one
  // block per interrupt source the routine's place is empty, just before the
  // first block's, and each block has its own.
  LineRange interruptLines;
  LineRange mainLines;
  LineRange trailingLines;
  struct Block {
    std::string flag;  // "TMR1IF"
    LineRange lines;
    bool written = false;
  };
  std::vector<Block> blocks;
  // Which of those hold something a plain generation would not put there;
  // interruptWritten for the routine's place or any block.
  bool interruptWritten = false;
  bool mainWritten = false;
  // Places of the routine that the project no longer has, whose code waits
  // after END under a line that names them ("TMR1IF", or "" for the routine
  // without blocks): all of them, those this regeneration put there, and
  // those it took back into the source.
  std::vector<std::string> setAside;
  std::vector<std::string> newlySetAside;
  std::vector<std::string> broughtBack;

  // Whether there is code of the user's to keep at all.
  bool holdsUserCode() const { return interruptWritten || mainWritten || trailingLines.size() > 0; }
  // The ranges of the user's own lines, in file order.
  std::vector<LineRange> userLines() const;
};

// The largest existing source that is read for the code it holds: a source is
// some kilobytes, and a huge file picked by mistake must not fill the memory.
inline constexpr std::size_t kMaxSourceFileSize = std::size_t{64} << 20;  // 64 MiB

// The language of a source this program wrote, told by its header; nullopt
// for any other file, and for one whose header lines are in both languages.
std::optional<UiLanguage> generatedSourceLanguage(std::string_view source);

// The source generated for project, with the user's lines of the two places
// carried over from existing, the bytes of a source this program wrote. It is
// in the existing source's language; a language asked for must be that one,
// since the user's code names the labels. Lines are compared without their
// trailing blanks, with any line ends (CR LF, LF or CR). Carried lines keep
// their bytes; a file that ended with a line end gets no extra empty line.
// Lines that an existing source has after its final END follow the new END.
KeptCode keepUserCode(std::string_view existing, const ProjectConfig& project,
                      std::optional<UiLanguage> asked = std::nullopt);

// The line after END that opens the code set aside from a place, and the
// place it names ("TMR1IF", "" for the routine without blocks), or nullopt.
std::string setAsideLine(std::string_view place, UiLanguage language);
std::optional<std::string> setAsidePlace(std::string_view line, UiLanguage language);
// The line that closes it.
std::string setAsideEndLine(UiLanguage language);

// One line of the places whose code is kept ("Kept: the blocks TMR1IF, RCIF;
// set aside after END: T0IF"), empty when there is nothing to say.
std::string keptPlacesSummary(const KeptCode& kept, UiLanguage language);

// The reason of an anchor fault in the interface language, with the words
// that message holds in English; message itself for the other faults.
std::string keepCodeMessage(const KeptCode& kept, UiLanguage language);

// "French" or "English".
std::string_view languageName(UiLanguage language);

}  // namespace tavrune
