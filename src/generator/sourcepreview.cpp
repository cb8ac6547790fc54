#include "generator/sourcepreview.h"

#include <dtl/dtl.hpp>

#include <algorithm>
#include <string_view>

#include "catalogue/textcatalogue.h"
#include "generator/asmsource.h"
#include "rules/completeness.h"

namespace tavrune {

namespace {

const ConfigField* configField(const Chip& chip, Field f) {
  for (const ConfigWord& word : chip.configWords)
    for (const ConfigField& c : word.fields)
      if (c.field == f) return &c;
  return nullptr;
}

// The setting whose bits are all 1, as an erased chip reads them.
int erasedSetting(const ConfigField& f) {
  for (std::size_t i = 0; i < f.settings.size(); ++i)
    if (f.settings[i].bits == f.mask) return static_cast<int>(i);
  return -1;
}

bool isRate(Field f) { return f == Field::prescalerTmr0 || f == Field::prescalerWDT; }

bool isInterruptEnable(Field f) { return std::ranges::find(kIntconFields, f) != kIntconFields.end(); }

// As the completeness check sees a choice: a level only while its pin is an
// output, a direction only while no fuse or peripheral takes its pin.
bool isMissing(const ProjectConfig& p, Field f) {
  if (p.choice(f) != -1) return false;
  if (isLevel(f)) return p.levelEnabled(f);
  return !(isDirection(f) && p.pinClaim(f));
}

int powerOnValue(const ProjectConfig& p, Field f) {
  if (const ConfigField* c = configField(p.chip(), f)) return erasedSetting(*c);
  // The rates follow PSA and PS2PS1PS0, which come first in file order.
  const bool toWatchdog = p.choice(Field::PSA) != 0;
  const int ps = p.choice(Field::PS2PS1PS0) < 0 ? 7 : p.choice(Field::PS2PS1PS0);
  if (f == Field::PS2PS1PS0) return 7;
  if (f == Field::prescalerTmr0) return toWatchdog ? 0 : ps + 1;
  if (f == Field::prescalerWDT) return toWatchdog ? ps : 0;
  if (isLevel(f) || isInterruptEnable(f)) return 0;
  // PSA, the other OPTION_REG bits and the directions: 1.
  return 1;
}

// Assigns as a click does; a rate's rule would set PSA and PS2PS1PS0 from it,
// but those keep their own value here, chosen or power-on.
void setChoice(ProjectConfig& p, Field f, int value) {
  const int psa = p.choice(Field::PSA);
  const int ps = p.choice(Field::PS2PS1PS0);
  p.assign(f, value);
  if (!isRate(f)) return;
  p.assign(Field::PSA, psa);
  p.assign(Field::PS2PS1PS0, ps);
}

bool takes(const PinTaker& t, int item) {
  return std::find(t.items.begin(), t.items.end(), item) != t.items.end();
}

// The other values of a field at value whose lines differ from value's
// wherever value shows. A fuse tries all its settings but those taking a pin
// value leaves free, whose direction the user may have chosen.
std::vector<int> otherValues(const ProjectConfig& p, Field f, int value) {
  const Chip& chip = p.chip();
  if (configField(chip, f)) {
    std::vector<int> others;
    for (int item = 0; item < chip.itemCount(f); ++item) {
      if (item == value) continue;
      const bool takesMore = std::any_of(chip.takers.begin(), chip.takers.end(), [&](const PinTaker& t) {
        return t.fuse == f && takes(t, item) && !takes(t, value);
      });
      if (!takesMore) others.push_back(item);
    }
    return others;
  }
  // Output changes a direction's digit and comment; an input-only pin has
  // only "not connected", which changes the comment alone.
  if (isDirection(f)) {
    const PortBit* bit = chip.portBit(f);
    return {bit && bit->inputOnly ? 2 : 0};
  }
  if (f == Field::PS2PS1PS0) return {value == 0 ? 7 : 0};
  return {value == 0 ? 1 : 0};
}

struct LineEdits {
  std::vector<bool> removed;  // by line of before
  std::vector<bool> added;    // by line of after
  std::size_t count = 0;
  std::optional<std::size_t> firstChange;  // line of after
};

}  // namespace

CommonEnds commonEnds(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  CommonEnds ends;
  while (ends.head < before.size() && ends.head < after.size() && before[ends.head] == after[ends.head])
    ++ends.head;
  while (ends.tail < before.size() - ends.head && ends.tail < after.size() - ends.head &&
         before[before.size() - 1 - ends.tail] == after[after.size() - 1 - ends.tail])
    ++ends.tail;
  return ends;
}

namespace {

LineEdits lineEdits(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  LineEdits edits{std::vector<bool>(before.size()), std::vector<bool>(after.size()), 0, std::nullopt};
  // Common first and last lines need no search; a change is most often one line or two.
  const CommonEnds ends = commonEnds(before, after);
  const std::size_t head = ends.head;
  const std::size_t tail = ends.tail;
  const std::vector<std::string_view> a(before.begin() + static_cast<std::ptrdiff_t>(head),
                                        before.end() - static_cast<std::ptrdiff_t>(tail));
  const std::vector<std::string_view> b(after.begin() + static_cast<std::ptrdiff_t>(head),
                                        after.end() - static_cast<std::ptrdiff_t>(tail));
  if (a.empty() && b.empty()) return edits;

  std::size_t runRemoved = 0;
  std::size_t runAdded = 0;
  const auto endRun = [&] {
    edits.count += std::max(runRemoved, runAdded);
    runRemoved = runAdded = 0;
  };
  std::size_t afterLine = head;  // where the next line of after stands
  const auto change = [&] {
    if (!edits.firstChange) edits.firstChange = std::min(afterLine, after.empty() ? 0 : after.size() - 1);
  };
  if (a.empty() || b.empty()) {
    change();
    for (std::size_t i = 0; i < a.size(); ++i) edits.removed[head + i] = true;
    for (std::size_t i = 0; i < b.size(); ++i) edits.added[head + i] = true;
    runRemoved = a.size();
    runAdded = b.size();
  } else {
    dtl::Diff<std::string_view> diff(a, b);
    diff.compose();
    // dtl counts lines from 1 in each sequence.
    const auto at = [head](long long n) { return head + static_cast<std::size_t>(n - 1); };
    for (const auto& [line, info] : diff.getSes().getSequence()) {
      if (info.type == dtl::SES_COMMON) {
        endRun();
        ++afterLine;
        continue;
      }
      change();
      if (info.type == dtl::SES_DELETE) {
        edits.removed[at(info.beforeIdx)] = true;
        ++runRemoved;
      } else {
        edits.added[at(info.afterIdx)] = true;
        ++runAdded;
        ++afterLine;
      }
    }
  }
  endRun();
  return edits;
}

std::string_view ownText(std::string_view key, UiLanguage language) {
  return TextCatalogue::text("FormSourcePreview", key, TextKind::Caption, language);
}

}  // namespace

ProjectConfig withPowerOnValues(const ProjectConfig& project) {
  ProjectConfig filled = project;
  // File order: the fuses take their pins before the directions are seen,
  // PSA and PS2PS1PS0 come before the rates, a direction before its level.
  for (std::span<const Field> section : filled.chip().sections)
    for (Field f : section)
      if (isMissing(filled, f)) setChoice(filled, f, powerOnValue(filled, f));
  return filled;
}

SourcePreview buildSourcePreview(const ProjectConfig& project, UiLanguage language) {
  SourcePreview preview;
  const std::vector<std::string> missing = missingFields(project, language);
  if (missing.empty()) {
    preview.lines = BuildAsmSource(project, language).lines;
    preview.fromPowerOn.assign(preview.lines.size(), false);
    return preview;
  }
  preview.incompleteLine = ownText("Incomplete", language);
  for (std::size_t i = 0; i < missing.size(); ++i)
    preview.incompleteLine += (i == 0 ? " " : ", ") + missing[i];

  const ProjectConfig filled = withPowerOnValues(project);
  preview.lines = BuildAsmSource(filled, language).lines;
  preview.fromPowerOn.assign(preview.lines.size(), false);
  // A line comes from a power-on value when another value of that field
  // alone makes it read otherwise.
  const auto markAgainst = [&](const ProjectConfig& variant) {
    const LineEdits edits = lineEdits(preview.lines, BuildAsmSource(variant, language).lines);
    for (std::size_t i = 0; i < edits.removed.size(); ++i)
      if (edits.removed[i]) preview.fromPowerOn[i] = true;
  };
  for (TextField text : {TextField::ProjectName, TextField::Author, TextField::Date}) {
    if (!project.text(text).empty()) continue;
    ProjectConfig variant = filled;
    variant.setText(text, "?");
    markAgainst(variant);
  }
  for (std::span<const Field> section : project.chip().sections)
    for (Field f : section) {
      if (project.choice(f) != -1 || filled.choice(f) == -1) continue;
      for (int other : otherValues(filled, f, filled.choice(f))) {
        ProjectConfig variant = filled;
        setChoice(variant, f, other);
        markAgainst(variant);
      }
    }
  return preview;
}

PreviewChange comparePreview(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  const LineEdits edits = lineEdits(before, after);
  PreviewChange change;
  change.count = edits.count;
  change.firstChange = edits.firstChange;
  for (std::size_t i = 0; i < edits.added.size(); ++i)
    if (edits.added[i]) change.changedLines.push_back(i);
  return change;
}

std::string changedLinesText(std::size_t count, UiLanguage language) {
  // French takes the singular for 0 and 1, English for 1 alone.
  const bool one = language == UiLanguage::French ? count <= 1 : count == 1;
  return formatText(ownText(one ? "ChangedOne" : "ChangedMany", language), {std::to_string(count)});
}

}  // namespace tavrune
