#include "generator/keepcode.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/textcatalogue.h"
#include "generator/asmsource.h"
#include "generator/asmtexts.h"
#include "generator/interruptsources.h"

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

// The first line of the delays' banner (its rule, before the title) between
// from and to, or to when the source has none.
template <typename Line>
std::size_t delaysBannerAt(const std::vector<Line>& lines, std::size_t from, std::size_t to,
                           UiLanguage language) {
  const std::string title =
      "; " + std::string(TextCatalogue::text("Source", "DelaysTitle", TextKind::Caption, language));
  for (std::size_t i = to; i > from + 1; --i) {
    const std::size_t t = i - 1;
    if (withoutTrailingBlanks(lines[t]) == title && std::string_view(lines[t - 1]).rfind(";xxx", 0) == 0)
      return t - 1;
  }
  return to;
}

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

// The first line from `from` on that is exactly line; the generator wrote it.
std::size_t indexOf(const std::vector<std::string>& lines, std::size_t from, std::string_view line) {
  const auto first = lines.begin() + static_cast<std::ptrdiff_t>(from);
  return static_cast<std::size_t>(std::find(first, lines.end(), line) - lines.begin());
}

}  // namespace

std::vector<LineRange> KeptCode::userLines() const {
  std::vector<LineRange> ranges;
  if (interruptWritten && interruptLines.size() > 0) ranges.push_back(interruptLines);
  for (const Block& block : blocks)
    if (block.written) ranges.push_back(block.lines);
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

namespace {

// The places of the routine in a source, told by the lines the generator
// writes around them: after the save (and the lines that go on with it),
// before the restore (and PCLATH's), and, with blocks, each block from the
// line after its head to the next block's label or the routine's end.
struct RoutinePlaces {
  std::optional<LineRange> routine;  // without blocks
  std::vector<std::pair<std::string, LineRange>> blocks;
};

template <typename Line>
RoutinePlaces routinePlaces(const std::vector<Line>& lines, std::size_t afterSave, std::size_t restore,
                            UiLanguage language) {
  const auto same = [&](std::size_t i, std::string_view generated) {
    return withoutTrailingBlanks(lines[i]) == withoutTrailingBlanks(generated);
  };
  // The lines of the chip with the most: those of another chip are a part of them.
  const Chip& paged = chipOf(ChipId::PIC16F648A);
  std::size_t from = afterSave;
  // A prefix of them only: a line of the user's that happens to equal a later one stays the user's.
  for (const std::string& line : saveContinuedLines(paged, language)) {
    if (from >= restore || !same(from, line)) break;
    ++from;
  }
  std::size_t to = restore;
  const std::vector<std::string> restoreLines = restorePclathLines(paged, language);
  if (to >= from + restoreLines.size() &&
      std::equal(restoreLines.begin(), restoreLines.end(),
                 lines.begin() + static_cast<std::ptrdiff_t>(to - restoreLines.size()),
                 [](const std::string& a, const auto& b) {
                   return withoutTrailingBlanks(a) == withoutTrailingBlanks(b);
                 }))
    to -= restoreLines.size();

  RoutinePlaces places;
  std::optional<std::size_t> end;
  for (std::size_t i = from; i < to; ++i)
    if (isLabel(lines[i], interruptEndLabel(language))) end = i;
  if (!end) {
    places.routine = LineRange{from, to};
    return places;
  }
  std::vector<std::pair<std::string, std::size_t>> labels;
  for (std::size_t i = from; i < *end; ++i)
    for (std::string_view flag : allInterruptFlags())
      if (isLabel(lines[i], blockLabel(flag, language))) labels.emplace_back(std::string(flag), i);
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const std::size_t next = k + 1 < labels.size() ? labels[k + 1].second : *end;
    std::size_t first = labels[k].second + 1;
    while (first < next && !withoutTrailingBlanks(lines[first]).empty()) ++first;
    // A block whose head reaches the next label keeps nothing of the user's.
    places.blocks.emplace_back(labels[k].first, LineRange{first, next});
  }
  return places;
}

std::string_view routinePlaceName(UiLanguage language) { return ownText("SetAsideRoutine", language); }

}  // namespace

std::string setAsideLine(std::string_view place, UiLanguage language) {
  return "; " + std::string(ownText("SetAsideLine", language)) + " " +
         (place.empty() ? std::string(routinePlaceName(language)) : blockLabel(place, language));
}

std::string setAsideEndLine(UiLanguage language) {
  return "; " + std::string(ownText("SetAsideEnd", language));
}

std::optional<std::string> setAsidePlace(std::string_view line, UiLanguage language) {
  line = withoutTrailingBlanks(line);
  const std::string head = "; " + std::string(ownText("SetAsideLine", language)) + " ";
  if (!line.starts_with(head)) return std::nullopt;
  const std::string_view name = line.substr(head.size());
  if (name == routinePlaceName(language)) return std::string();
  for (std::string_view flag : allInterruptFlags())
    if (name == blockLabel(flag, language)) return std::string(flag);
  return std::nullopt;
}

std::string keptPlacesSummary(const KeptCode& kept, UiLanguage language) {
  const auto names = [&](const std::vector<std::string>& places) {
    std::string list;
    for (const std::string& place : places) {
      if (!list.empty()) list += ", ";
      list += place.empty() ? std::string(routinePlaceName(language)) : place;
    }
    return list;
  };
  std::vector<std::string> written;
  for (const KeptCode::Block& block : kept.blocks)
    if (block.written) written.push_back(block.flag);
  std::string summary;
  if (!written.empty()) summary = formatText(ownText("KeptBlocks", language), {names(written)});
  if (!kept.newlySetAside.empty()) {
    if (!summary.empty()) summary += " ";
    summary += formatText(ownText("NewlySetAside", language), {names(kept.newlySetAside)});
  }
  if (!kept.broughtBack.empty()) {
    if (!summary.empty()) summary += " ";
    summary += formatText(ownText("BroughtBack", language), {names(kept.broughtBack)});
  }
  return summary;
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
  std::size_t oldEnd = old.size();
  const std::vector<std::size_t> ends = find(old, labelAt + 1, old.size(), kEndAnchor, isInstruction);
  if (!ends.empty()) oldEnd = ends.back();
  // The delay routines after the main program are the generator's, written anew.
  const std::size_t oldMainEnd = delaysBannerAt(old, labelAt + 1, oldEnd, language);

  // The old places by name: "" the routine without blocks, a flag for a
  // block, from the source itself and from what an earlier run set aside.
  using Lines = std::vector<std::string_view>;
  std::vector<std::pair<std::string, Lines>> oldPlaces;
  const RoutinePlaces oldRoutine = routinePlaces(old, saves.front() + 1, restores.front(), language);
  const auto slice = [&](LineRange r) {
    return Lines(old.begin() + static_cast<std::ptrdiff_t>(r.first),
                 old.begin() + static_cast<std::ptrdiff_t>(r.last));
  };
  if (oldRoutine.routine) oldPlaces.emplace_back("", slice(*oldRoutine.routine));
  for (const auto& [flag, range] : oldRoutine.blocks) oldPlaces.emplace_back(flag, slice(range));
  // Each set-aside place runs from the line naming it to its end line; the
  // rest after END is the user's own.
  std::vector<std::pair<std::string, Lines>> aside;
  Lines trailing;
  bool inside = false;
  const std::string endLine(setAsideEndLine(language));
  for (std::size_t i = oldEnd + 1; i < old.size(); ++i) {
    if (const std::optional<std::string> place = setAsidePlace(old[i], language)) {
      aside.emplace_back(*place, Lines{});
      inside = true;
    } else if (inside && withoutTrailingBlanks(old[i]) == endLine) {
      inside = false;
    } else {
      (inside ? aside.back().second : trailing).push_back(old[i]);
    }
  }
  // Not a trailing run of empty lines.
  while (!trailing.empty() && withoutTrailingBlanks(trailing.back()).empty()) trailing.pop_back();

  // The new source, by its sections: there the places are where the generator put them.
  const AsmSections sections = buildAsmSections(project, language);
  std::vector<std::string> generated;
  for (const auto& s : sections) generated.insert(generated.end(), s.begin(), s.end());
  std::size_t interruptStart = 0;
  for (std::size_t s = 0; s < kInterruptSection; ++s) interruptStart += sections[s].size();
  const std::size_t mainStart = generated.size() - sections[kAsmSectionCount - 1].size();
  const std::size_t newSave = indexOf(generated, interruptStart, "\tmovwf STATUS_TEMP");
  const std::size_t newRestore = indexOf(generated, newSave, asmtext::in(asmtext::kRestore, language));
  const RoutinePlaces newRoutine = routinePlaces(generated, newSave + 1, newRestore, language);
  const std::size_t newMain = indexOf(generated, mainStart, label) + 1;
  const auto at = [](const auto& lines, std::size_t i) {
    return lines.begin() + static_cast<std::ptrdiff_t>(i);
  };

  // What a plain generation writes in a place the project no longer has: code
  // of the user's is what differs from it.
  const auto placeholder = [&](const std::string& place) {
    if (!place.empty()) return blockPlaceLines(place, language);
    ProjectConfig single = project;
    single.setDispatch(false);
    const AsmSections singleSections = buildAsmSections(single, language);
    std::vector<std::string> lines;
    for (const auto& s : singleSections) lines.insert(lines.end(), s.begin(), s.end());
    const std::size_t save = indexOf(lines, interruptStart, "\tmovwf STATUS_TEMP");
    const RoutinePlaces places = routinePlaces(
        lines, save + 1, indexOf(lines, save, asmtext::in(asmtext::kRestore, language)), language);
    return places.routine
               ? std::vector<std::string>(at(lines, places.routine->first), at(lines, places.routine->last))
               : std::vector<std::string>{};
  };
  const auto equalLines = [](const Lines& a, auto first, auto last) {
    return std::equal(a.begin(), a.end(), first, last,
                      [](std::string_view x, const std::string& y) { return x == y; });
  };

  KeptCode result;
  result.language = language;
  std::vector<std::string> merged;
  merged.reserve(generated.size() + old.size());
  const auto take = [&merged](auto first, auto last) { merged.insert(merged.end(), first, last); };
  std::vector<bool> used(oldPlaces.size(), false);
  std::vector<bool> usedAside(aside.size(), false);
  // The old code of a place, from the source or from the lines set aside.
  const auto oldCode = [&](const std::string& place) -> const Lines* {
    for (std::size_t k = 0; k < oldPlaces.size(); ++k)
      if (!used[k] && oldPlaces[k].first == place) {
        used[k] = true;
        return &oldPlaces[k].second;
      }
    for (std::size_t k = 0; k < aside.size(); ++k)
      if (!usedAside[k] && aside[k].first == place) {
        usedAside[k] = true;
        result.broughtBack.push_back(place);
        return &aside[k].second;
      }
    return nullptr;
  };
  // Each place of the new source in order, then the main program.
  struct NewPlace {
    std::string name;
    LineRange range;
  };
  std::vector<NewPlace> places;
  if (newRoutine.routine) places.push_back({"", *newRoutine.routine});
  for (const auto& [flag, range] : newRoutine.blocks) places.push_back({flag, range});
  std::size_t copied = 0;
  for (const NewPlace& place : places) {
    take(at(generated, copied), at(generated, place.range.first));
    LineRange range{merged.size(), merged.size()};
    bool written = false;
    if (const Lines* code = oldCode(place.name)) {
      take(code->begin(), code->end());
      written = !std::equal(merged.begin() + static_cast<std::ptrdiff_t>(range.first), merged.end(),
                            at(generated, place.range.first), at(generated, place.range.last));
    } else {
      take(at(generated, place.range.first), at(generated, place.range.last));
    }
    range.last = merged.size();
    copied = place.range.last;
    if (place.name.empty()) {
      result.interruptLines = range;
      result.interruptWritten = written;
    } else {
      result.blocks.push_back({place.name, range, written});
      result.interruptWritten = result.interruptWritten || written;
    }
  }
  take(at(generated, copied), at(generated, newMain));
  if (!newRoutine.routine) {
    // No place of the routine's own: an empty one where the blocks start.
    const std::size_t first = result.blocks.empty() ? merged.size() : result.blocks.front().lines.first;
    result.interruptLines = {first, first};
  }
  const std::size_t newMainEnd = delaysBannerAt(generated, newMain, generated.size() - 1, language);
  result.mainLines.first = merged.size();
  take(at(old, labelAt + 1), at(old, oldMainEnd));
  result.mainLines.last = merged.size();
  result.mainWritten = !equalLines(Lines(at(old, labelAt + 1), at(old, oldMainEnd)), at(generated, newMain),
                                   at(generated, newMainEnd));
  take(at(generated, newMainEnd), at(generated, generated.size() - 1));  // the delays
  merged.push_back(generated.back());                                    // END

  // After END: the user's own lines, then the code of places the project no
  // longer has, each under the line that names it.
  result.trailingLines.first = merged.size();
  take(trailing.begin(), trailing.end());
  const auto setAside = [&](const std::string& place, const Lines& lines, bool fresh) {
    merged.push_back(setAsideLine(place, language));
    take(lines.begin(), lines.end());
    merged.push_back(endLine);
    result.setAside.push_back(place);
    if (fresh) result.newlySetAside.push_back(place);
  };
  for (std::size_t k = 0; k < aside.size(); ++k)
    if (!usedAside[k]) setAside(aside[k].first, aside[k].second, false);
  for (std::size_t k = 0; k < oldPlaces.size(); ++k) {
    if (used[k]) continue;
    const std::vector<std::string> plain = placeholder(oldPlaces[k].first);
    if (!equalLines(oldPlaces[k].second, plain.begin(), plain.end()))
      setAside(oldPlaces[k].first, oldPlaces[k].second, true);
  }
  result.trailingLines.last = merged.size();

  result.lines = std::move(merged);
  return result;
}

}  // namespace tavrune
