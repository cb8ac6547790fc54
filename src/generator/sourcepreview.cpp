#include "generator/sourcepreview.h"

#include <algorithm>
#include <string_view>

#include "catalogue/textcatalogue.h"
#include "generator/asmsource.h"
#include "generator/linediff.h"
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

std::vector<std::string_view> viewsOf(const std::vector<std::string>& lines) {
  return {lines.begin(), lines.end()};
}

}  // namespace

CommonEnds commonEnds(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  return commonEnds(viewsOf(before), viewsOf(after));
}

namespace {

std::string_view ownText(std::string_view key, UiLanguage language) {
  return TextCatalogue::text("FormSourcePreview", key, TextKind::Caption, language);
}

}  // namespace

ProjectConfig withPowerOnValues(const ProjectConfig& project) {
  ProjectConfig filled = project;
  // File order: the fuses take their pins before the directions are seen,
  // PSA and PS2PS1PS0 come before the rates, a direction before its level.
  for (Field f : filled.chip().fields())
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
  const std::vector<std::string_view> shown = viewsOf(preview.lines);
  const auto markAgainst = [&](const ProjectConfig& variant) {
    const std::vector<std::string> other = BuildAsmSource(variant, language).lines;
    for (const LineEdit& e : lineEdits(shown, viewsOf(other)))
      if (e.kind == LineEdit::Removed) preview.fromPowerOn[e.oldIndex] = true;
  };
  for (TextField text : {TextField::ProjectName, TextField::Author, TextField::Date}) {
    if (!project.text(text).empty()) continue;
    ProjectConfig variant = filled;
    variant.setText(text, "?");
    markAgainst(variant);
  }
  for (Field f : project.chip().fields()) {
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
  const std::vector<LineEdit> edits = lineEdits(viewsOf(before), viewsOf(after));
  PreviewChange change;
  change.count = changedLineCount(edits);
  // The first change stands after the lines of after that come before it;
  // a removal at the very end is shown on the last line.
  std::size_t afterLine = 0;
  for (const LineEdit& e : edits) {
    if (e.kind != LineEdit::Unchanged && !change.firstChange)
      change.firstChange = std::min(afterLine, after.empty() ? 0 : after.size() - 1);
    if (e.kind == LineEdit::Added) change.changedLines.push_back(e.newIndex);
    if (e.kind != LineEdit::Removed) ++afterLine;
  }
  return change;
}

std::string changedLinesText(std::size_t count, UiLanguage language) {
  // French takes the singular for 0 and 1, English for 1 alone.
  const bool one = language == UiLanguage::French ? count <= 1 : count == 1;
  return formatText(ownText(one ? "ChangedOne" : "ChangedMany", language), {std::to_string(count)});
}

}  // namespace tavrune
