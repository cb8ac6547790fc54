#include "generator/keepcode.h"

#include <algorithm>
#include <cstddef>

#include "catalogue/textcatalogue.h"
#include "generator/asmsource.h"
#include "generator/asmtexts.h"

namespace tavrune {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

// Lines split at CR LF, LF or CR. A line end at the very end opens no further line.
std::vector<std::string_view> splitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

std::string_view withoutTrailingBlanks(std::string_view line) {
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}

// What the assembler sees in a line: the comment cut off, blanks at both ends
// dropped, each run of blanks one space and none around a comma. An editor that
// turns tabs into spaces or writes "STATUS_TEMP, W" changes nothing here.
std::string codeOf(std::string_view line) {
  line = line.substr(0, line.find(';'));
  std::string code;
  bool pendingBlank = false;
  for (char c : line) {
    if (isBlank(c)) {
      pendingBlank = !code.empty();
      continue;
    }
    if (pendingBlank && c != ',' && code.back() != ',') code += ' ';
    pendingBlank = false;
    code += c;
  }
  return code;
}

// An instruction line compared with its anchor, the mnemonic or directive
// (the first word) in any case, as the assembler takes it.
bool isInstruction(std::string_view line, std::string_view anchor) {
  const std::string code = codeOf(line);
  const std::size_t codeWord = std::min(code.find(' '), code.size());
  const std::size_t anchorWord = std::min(anchor.find(' '), anchor.size());
  return codeWord == anchorWord &&
         equalNoCase(std::string_view(code).substr(0, codeWord), anchor.substr(0, anchorWord)) &&
         std::string_view(code).substr(codeWord) == anchor.substr(anchorWord);
}

// Labels, like every symbol, keep their case for the assembler, which also
// takes a label written with a colon after it.
bool isLabel(std::string_view line, std::string_view label) {
  std::string code = codeOf(line);
  if (!code.empty() && code.back() == ':') code.pop_back();
  return code == label;
}

std::string_view headerLine(UiLanguage language) { return asmtext::in(asmtext::kLanguage, language); }
constexpr std::string_view kIdeLine = "; IDE : Microchip MPLAB";

constexpr std::string_view kSaveAnchor = "movwf STATUS_TEMP";
constexpr std::string_view kRestoreAnchor = "swapf STATUS_TEMP,W";
constexpr std::string_view kEndAnchor = "END";

constexpr std::size_t kInterruptSection = 7;  // in file order, from 0

std::string_view ownText(std::string_view control, UiLanguage language) {
  return TextCatalogue::text("FormRegenerer", control, TextKind::Caption, language);
}

std::string_view placeName(CodePlace place, UiLanguage language) {
  return ownText(place == CodePlace::InterruptRoutine ? "PlaceInterruptRoutine" : "PlaceMainProgram",
                 language);
}

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

KeptCode fault(KeepCodeFault kind, CodePlace place, std::string anchor = {}, std::size_t occurrences = 0) {
  KeptCode result;
  result.fault = kind;
  result.place = place;
  result.anchor = std::move(anchor);
  result.occurrences = occurrences;
  return result;
}

KeptCode withMessage(KeptCode kept, std::string message) {
  kept.message = std::move(message);
  return kept;
}

KeptCode anchorFault(KeepCodeFault kind, CodePlace place, std::string anchor, std::size_t occurrences = 0) {
  KeptCode kept = fault(kind, place, std::move(anchor), occurrences);
  kept.message = keepCodeMessage(kept, UiLanguage::English);
  return kept;
}

// The indexes of the lines in [first, last) that are the anchor.
template <typename Is>
std::vector<std::size_t> find(const std::vector<std::string_view>& lines, std::size_t first, std::size_t last,
                              std::string_view anchor, Is is) {
  std::vector<std::size_t> found;
  for (std::size_t i = first; i < last; ++i)
    if (is(lines[i], anchor)) found.push_back(i);
  return found;
}

// A place is told by the one line that must be there exactly once.
std::optional<KeptCode> notUnique(const std::vector<std::size_t>& found, CodePlace place,
                                  std::string_view anchor) {
  if (found.size() == 1) return std::nullopt;
  return anchorFault(found.empty() ? KeepCodeFault::AnchorMissing : KeepCodeFault::AnchorRepeated, place,
                     std::string(anchor), found.size());
}

// The two places of one source: [afterSave, restore) and [afterLabel, end).
struct Bounds {
  std::size_t afterSave;
  std::size_t restore;  // first line of the restore sequence
  std::size_t afterLabel;
  std::size_t end;  // the final END line, or the number of lines
};

// The first line from `from` on that is exactly line; the generator wrote it.
std::size_t indexOf(const std::vector<std::string>& lines, std::size_t from, std::string_view line) {
  const auto first = lines.begin() + static_cast<std::ptrdiff_t>(from);
  return static_cast<std::size_t>(std::find(first, lines.end(), line) - lines.begin());
}

}  // namespace

std::vector<LineRange> KeptCode::userLines() const {
  std::vector<LineRange> ranges;
  if (interruptWritten) ranges.push_back(interruptLines);
  if (mainWritten) ranges.push_back(mainLines);
  if (trailingLines.size() > 0) ranges.push_back(trailingLines);
  return ranges;
}

std::string keepCodeMessage(const KeptCode& kept, UiLanguage language) {
  const std::string place(placeName(kept.place, language));
  // The main program is told by its label, the interrupt routine by lines.
  const bool label = kept.place == CodePlace::MainProgram;
  switch (kept.fault) {
    case KeepCodeFault::AnchorMissing:
      return formatText(ownText(label ? "NoLabel" : "NoLine", language), {place, quoted(kept.anchor)});
    case KeepCodeFault::AnchorRepeated:
      return formatText(ownText(label ? "LabelRepeated" : "LineRepeated", language),
                        {place, quoted(kept.anchor), std::to_string(kept.occurrences)});
    case KeepCodeFault::AnchorsOutOfOrder:
      return formatText(ownText("OutOfOrder", language),
                        {place, quoted(kRestoreAnchor), quoted(kSaveAnchor)});
    case KeepCodeFault::None:
    case KeepCodeFault::NotGenerated:
    case KeepCodeFault::OtherLanguage:
      break;
  }
  return kept.message;
}

std::string_view languageName(UiLanguage language) {
  return language == UiLanguage::French ? "French" : "English";
}

std::optional<UiLanguage> generatedSourceLanguage(std::string_view source) {
  bool ide = false;
  bool french = false;
  bool english = false;
  for (std::string_view line : splitLines(source)) {
    line = withoutTrailingBlanks(line);
    ide = ide || line == kIdeLine;
    french = french || line == headerLine(UiLanguage::French);
    english = english || line == headerLine(UiLanguage::English);
  }
  if (!ide || french == english) return std::nullopt;
  return french ? UiLanguage::French : UiLanguage::English;
}

KeptCode keepUserCode(std::string_view existing, const ProjectConfig& project,
                      std::optional<UiLanguage> asked) {
  const std::optional<UiLanguage> found = generatedSourceLanguage(existing);
  if (!found)
    return withMessage(fault(KeepCodeFault::NotGenerated, CodePlace::InterruptRoutine),
                       "not a source that Tavrune wrote (no header of one in French or English)");
  const UiLanguage language = *found;
  if (asked && *asked != language)
    return withMessage(fault(KeepCodeFault::OtherLanguage, CodePlace::InterruptRoutine),
                       "the source is in " + std::string(languageName(language)) + ", " +
                           std::string(languageName(*asked)) + " was asked for");

  // The main label first: the interrupt routine is looked for before it only,
  // so that nothing the user wrote in the main program is taken for it.
  const std::vector<std::string_view> old = splitLines(existing);
  const std::string_view label = asmtext::in(asmtext::kMainLabel, language);
  const std::vector<std::size_t> labels = find(old, 0, old.size(), label, isLabel);
  if (auto f = notUnique(labels, CodePlace::MainProgram, label)) return *f;
  const std::size_t labelAt = labels.front();

  const std::vector<std::size_t> saves = find(old, 0, labelAt, kSaveAnchor, isInstruction);
  if (auto f = notUnique(saves, CodePlace::InterruptRoutine, kSaveAnchor)) return *f;
  const std::vector<std::size_t> restores = find(old, 0, labelAt, kRestoreAnchor, isInstruction);
  if (auto f = notUnique(restores, CodePlace::InterruptRoutine, kRestoreAnchor)) return *f;
  if (restores.front() < saves.front())
    return anchorFault(KeepCodeFault::AnchorsOutOfOrder, CodePlace::InterruptRoutine,
                       std::string(kRestoreAnchor));

  Bounds from{saves.front() + 1, restores.front(), labelAt + 1, old.size()};
  const std::vector<std::size_t> ends = find(old, from.afterLabel, old.size(), kEndAnchor, isInstruction);
  if (!ends.empty()) from.end = ends.back();

  // The new source, by its sections: there the places are where the generator put them.
  const AsmSections sections = buildAsmSections(project, language);
  std::vector<std::string> generated;
  for (const auto& s : sections) generated.insert(generated.end(), s.begin(), s.end());
  std::size_t interruptStart = 0;
  for (std::size_t s = 0; s < kInterruptSection; ++s) interruptStart += sections[s].size();
  const std::size_t mainStart = generated.size() - sections[kAsmSectionCount - 1].size();
  const std::size_t newSave = indexOf(generated, interruptStart, "\tmovwf STATUS_TEMP");
  const Bounds to{newSave + 1, indexOf(generated, newSave, asmtext::in(asmtext::kRestore, language)),
                  indexOf(generated, mainStart, label) + 1, generated.size() - 1};

  std::vector<std::string> merged;
  merged.reserve(generated.size() + old.size());
  const auto take = [&merged](auto first, auto last) { merged.insert(merged.end(), first, last); };
  const auto at = [](const auto& lines, std::size_t i) {
    return lines.begin() + static_cast<std::ptrdiff_t>(i);
  };
  // A place holds the user's code when its lines are not those the generator writes there.
  const auto written = [&](std::size_t oldFirst, std::size_t oldLast, std::size_t newFirst,
                           std::size_t newLast) {
    return !std::equal(at(old, oldFirst), at(old, oldLast), at(generated, newFirst), at(generated, newLast));
  };
  KeptCode result;
  result.language = language;
  result.interruptWritten = written(from.afterSave, from.restore, to.afterSave, to.restore);
  result.mainWritten = written(from.afterLabel, from.end, to.afterLabel, to.end);

  take(generated.cbegin(), at(generated, to.afterSave));
  result.interruptLines.first = merged.size();
  take(at(old, from.afterSave), at(old, from.restore));
  result.interruptLines.last = merged.size();
  take(at(generated, to.restore), at(generated, to.afterLabel));
  result.mainLines.first = merged.size();
  take(at(old, from.afterLabel), at(old, from.end));
  result.mainLines.last = merged.size();
  merged.push_back(generated.back());  // END

  // Whatever follows the old END goes after the new one, but not a trailing run of empty lines.
  std::size_t tailEnd = old.size();
  while (tailEnd > from.end + 1 && withoutTrailingBlanks(old[tailEnd - 1]).empty()) --tailEnd;
  result.trailingLines.first = result.trailingLines.last = merged.size();
  if (from.end < old.size()) take(at(old, from.end + 1), at(old, tailEnd));
  result.trailingLines.last = merged.size();

  result.lines = std::move(merged);
  return result;
}

}  // namespace tavrune
