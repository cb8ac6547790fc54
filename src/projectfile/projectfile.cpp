#include "projectfile/projectfile.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

namespace tavrune {

namespace {

void record(std::string& out, std::string_view tag, std::string_view value) {
  out += '[';
  out += tag;
  out += ']';
  out += value;
}

// The sections the file itself numbers; the chip's row numbers its choices
// and its settings' records (chips/chiptable.h has the whole list).
constexpr std::string_view kCountTag = "9.0";
constexpr std::string_view kNameTag = "9.1";
constexpr std::string_view kValueTag = "9.2";
constexpr std::string_view kEepromTag = "10.1";
constexpr std::string_view kEndTag = "11.0";
constexpr int kSettingSection = 12;
constexpr int kProgramSection = 13;
constexpr std::string_view kDispatchTag = "13.1";
constexpr std::string_view kProgramPrefix = "13.";
// The delay routines: their count, then each one's name and duration in
// microseconds, the k-th (from 1) at records 2k + 2 and 2k + 3.
constexpr std::string_view kDelayCountTag = "13.3";
constexpr int delayNameRecord(int k) { return 2 * k + 2; }
constexpr int delayDurationRecord(int k) { return 2 * k + 3; }

// Sections past the program's (ports C, D and E: 14 to 19) come after it,
// before the end mark; the others before the variables.
bool afterProgram(const ChoiceSection& section) { return section.number > kProgramSection; }

std::string tag(int section, int number) { return std::to_string(section) + "." + std::to_string(number); }

// The tag of an item of splitItems: the text from the "[" before the "]"
// that opens it; empty when no "[" comes after the item before.
std::string_view tagOf(std::string_view bytes, std::string_view item) {
  const std::size_t close = static_cast<std::size_t>(item.data() - bytes.data()) - 1;
  const std::size_t open = bytes.rfind('[', close);
  if (open == std::string_view::npos) return {};
  const std::string_view tag = bytes.substr(open + 1, close - open - 1);
  return tag.find(']') == std::string_view::npos ? tag : std::string_view{};
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string writeProjectFile(const ProjectConfig& p) {
  std::string out;
  out.reserve(1024);
  record(out, "0.1", kFileMark);
  record(out, "0.2", "1");
  record(out, "0.3", "0");
  record(out, "0.4", "4");
  record(out, "0.5", p.chip().name);
  record(out, "1.1", p.text(TextField::ProjectName));
  record(out, "1.2", p.text(TextField::Author));
  record(out, "1.3", p.text(TextField::Date));
  const auto choices = [&](bool late) {
    for (const ChoiceSection& section : p.chip().sections)
      if (afterProgram(section) == late)
        for (const FieldRecord& r : section.records)
          record(out, tag(section.number, r.number), std::to_string(p.choice(r.field)));
  };
  choices(false);
  const int n = p.nbVariables();
  record(out, kCountTag, std::to_string(n));
  for (int r = 0; r < n; ++r) record(out, kNameTag, p.gpr()[static_cast<std::size_t>(r)].name);
  for (int r = 0; r < n; ++r) record(out, kValueTag, p.gpr()[static_cast<std::size_t>(r)].value);
  for (const EepromRow& row : p.eeprom()) record(out, kEepromTag, row.value);
  for (const SettingRecord& r : p.chip().settings)
    record(out, tag(kSettingSection, r.number), std::to_string(p.setting(r.setting)));
  // Section 13 only when it differs from what a file without it means, so
  // that such projects keep the bytes of the versions before it.
  if (p.dispatch()) record(out, kDispatchTag, "1");
  for (const SettingRecord& r : p.chip().programSettings)
    if (p.setting(r.setting) != settingInfo(r.setting).powerOn)
      record(out, tag(kProgramSection, r.number), std::to_string(p.setting(r.setting)));
  const std::vector<DelayRow>& delays = p.delays();
  if (!delays.empty()) {
    record(out, kDelayCountTag, std::to_string(delays.size()));
    for (std::size_t k = 1; k <= delays.size(); ++k) {
      record(out, tag(kProgramSection, delayNameRecord(static_cast<int>(k))), delays[k - 1].name);
      record(out, tag(kProgramSection, delayDurationRecord(static_cast<int>(k))),
             std::to_string(delays[k - 1].microseconds));
    }
  }
  choices(true);
  record(out, kEndTag, kEndMark);
  return out;
}

std::vector<std::string_view> splitItems(std::string_view bytes, std::size_t maxItems) {
  std::vector<std::string_view> items;
  // The next "[" and "]" at or after the current place, each searched for
  // again only once passed, so that every byte is looked at a bounded number
  // of times however the brackets are mixed.
  std::size_t open = bytes.find('[');
  std::size_t close = bytes.find(']');
  auto nextBracket = [&](std::size_t from) {
    if (open < from) open = bytes.find('[', from);
    if (close < from) close = bytes.find(']', from);
    return std::min(open, close);
  };
  // Bytes before the first "]" belong to no item.
  std::size_t start = close;
  while (start != std::string_view::npos && items.size() < maxItems) {
    ++start;  // past the "]"
    const std::size_t end = nextBracket(start);
    items.push_back(bytes.substr(start, std::min(end, bytes.size()) - start));
    if (end == std::string_view::npos) break;
    // Either this bracket is the "]" that starts the next item, or it opens a
    // tag whose text is dropped up to that "]": close is that one in both cases.
    start = close;
  }
  return items;
}

bool FileMarkWatch::stillPossible(std::string_view piece) {
  std::size_t i = 0;
  if (state_ == State::BeforeMark) {
    const std::size_t close = piece.find(']');
    if (close == std::string_view::npos) return true;
    state_ = State::InMark;
    i = close + 1;
  }
  // Item 0 runs from the first "]" to the next bracket of either kind.
  for (; state_ == State::InMark && i < piece.size(); ++i) {
    const char c = piece[i];
    if (c == '[' || c == ']') {
      state_ = matched_ == kFileMark.size() ? State::Passed : State::Failed;
    } else if (matched_ < kFileMark.size() && c == kFileMark[matched_]) {
      ++matched_;
    } else {
      state_ = State::Failed;
    }
  }
  return state_ != State::Failed;
}

std::optional<int> readInteger(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = false;
  if (i < s.size() && s[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && s[i + 1] == 'x') {
    hex = true;
    i += 2;
  }
  if (i == s.size()) return std::nullopt;
  long long value = 0;
  for (; i < s.size(); ++i) {
    const int d = hex ? hexDigit(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
    if (d < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + d;
    // Hexadecimal may use all 32 bits (it wraps like a register); decimal may not.
    if (value > (hex ? 0xFFFFFFFFLL : static_cast<long long>(INT_MAX) + (negative ? 1 : 0)))
      return std::nullopt;
  }
  if (hex && value > INT_MAX) value -= 0x100000000LL;
  return static_cast<int>(negative ? -value : value);
}

ItemLayout itemLayout(const Chip& chip) {
  int early = 0;
  for (const ChoiceSection& section : chip.sections)
    if (!afterProgram(section)) early += static_cast<int>(section.records.size());
  return {item::kFirstChoice + early, chip.eepromBytes, static_cast<int>(chip.settings.size())};
}

std::string chipNameOf(std::string_view bytes) {
  const std::vector<std::string_view> items = splitItems(bytes, item::kChip + 1);
  return items.size() > static_cast<std::size_t>(item::kChip) ? std::string(items[item::kChip])
                                                              : std::string();
}

OpenError applyProjectFile(ProjectConfig& p, std::string_view bytes) {
  const std::vector<std::string_view> items = splitItems(bytes, kMostRead);
  // A position the file does not reach reads as empty text.
  auto at = [&](int k) -> std::string_view {
    return k >= 0 && static_cast<std::size_t>(k) < items.size() ? items[static_cast<std::size_t>(k)]
                                                                : std::string_view{};
  };

  if (items.empty() || at(item::kMark) != kFileMark) return OpenError::NotProjectFile;
  // Files of the versions that knew only the 16F84A may leave the name out.
  const Chip* chip = at(item::kChip).empty() ? &chipOf(ChipId::PIC16F84A) : findChip(at(item::kChip));
  if (!chip) return OpenError::UnknownChip;
  const ItemLayout layout = itemLayout(*chip);

  // The windows are told of the whole file at once, not of each of its some 200 values.
  OpenError error = OpenError::None;
  p.changeTogether([&] {
    p.setChip(chip->id);
    // Before the pins are chosen, so that the previous project's peripherals take none of them.
    p.resetSettings();
    p.setText(TextField::ProjectName, std::string(at(item::kProjectName)));
    p.setText(TextField::Author, std::string(at(item::kAuthor)));
    p.setText(TextField::Date, std::string(at(item::kDate)));
    int k = item::kFirstChoice;
    for (const ChoiceSection& section : chip->sections)
      if (!afterProgram(section))
        for (const FieldRecord& r : section.records) p.assign(r.field, readInteger(at(k++)).value_or(-1));

    // No file the program writes has a count outside the table; hold it there so
    // that no position or row lies outside it.
    const int n = std::clamp(readInteger(at(layout.count)).value_or(2), 0, chip->variableRows);
    p.setNbVariables(n);
    for (int r = 0; r < n; ++r) p.setGprName(r, std::string(at(layout.firstName(n) + r)));
    for (int r = 0; r < n; ++r) p.setGprValue(r, std::string(at(layout.firstValue(n) + r)));
    for (int r = 0; r < chip->eepromBytes; ++r)
      p.setEepromValue(r, std::string(at(layout.firstEeprom(n) + r)));

    // A file of the family written before section 12 ends right after the EEPROM.
    int end = layout.endMark(n);
    if (layout.settings > 0 && at(layout.firstSetting(n)) == kEndMark) {
      end = layout.firstSetting(n);
    } else {
      for (int i = 0; i < layout.settings; ++i) {
        const std::optional<int> value = readInteger(at(layout.firstSetting(n) + i));
        if (value) p.setSetting(chip->settings[static_cast<std::size_t>(i)].setting, *value);
      }
    }
    // Section 13 is optional: its records are told by their tags, so that a
    // file whose items moved (a "]" in a name) still fails at its end. What it
    // leaves out, or a value out of range, is the default; records of a later
    // version are passed over.
    p.setDispatch(false);
    std::vector<std::pair<std::string_view, std::string_view>> program;  // tag, value
    for (int record = 0; record < kMostOptionRecords && static_cast<std::size_t>(end) < items.size() &&
                         tagOf(bytes, items[static_cast<std::size_t>(end)]).starts_with(kProgramPrefix);
         ++record, ++end)
      program.emplace_back(tagOf(bytes, items[static_cast<std::size_t>(end)]), at(end));
    const auto programValue = [&program](std::string_view wanted) -> std::optional<std::string_view> {
      for (const auto& [t, value] : program)
        if (t == wanted) return value;
      return std::nullopt;
    };
    if (const auto dispatch = programValue(kDispatchTag)) p.setDispatch(readInteger(*dispatch) == 1);
    for (const SettingRecord& r : chip->programSettings)
      if (const auto value = programValue(tag(kProgramSection, r.number)))
        if (const std::optional<int> v = readInteger(*value)) p.setSetting(r.setting, *v);
    std::vector<DelayRow> delays;
    // A count out of its range is the default, none.
    const int written = readInteger(programValue(kDelayCountTag).value_or("0")).value_or(0);
    const int count = written >= 0 && written <= kMostDelays ? written : 0;
    for (int d = 1; d <= count; ++d) {
      DelayRow delay;
      delay.name = std::string(programValue(tag(kProgramSection, delayNameRecord(d))).value_or(""));
      // A duration out of range is kept as none, which the project shows as refused.
      const int us =
          readInteger(programValue(tag(kProgramSection, delayDurationRecord(d))).value_or("")).value_or(0);
      delay.microseconds = us >= 1 && us <= kMostDelayMicroseconds ? us : 0;
      delays.push_back(std::move(delay));
    }
    p.setDelays(std::move(delays));
    for (const ChoiceSection& section : chip->sections)
      if (afterProgram(section))
        for (const FieldRecord& r : section.records) p.assign(r.field, readInteger(at(end++)).value_or(-1));
    if (static_cast<std::size_t>(end) >= items.size() || at(end) != kEndMark) error = OpenError::BadEnd;
  });
  return error;
}

OpenMessage openErrorMessage(OpenError error, std::string_view chipName) {
  switch (error) {
    case OpenError::UnknownChip:
      return {"Error 1.4", std::string(chipName) + ": Unknown microcontroller !"};
    case OpenError::NotProjectFile:
      return {"Error 1.0", "Nonvalid file !"};
    case OpenError::BadEnd:
      return {"Error 1.1", "Nonvalid end of file !"};
    case OpenError::Unreadable:
      return {"Error 1.2", "Impossible to do one of the following operations  :\nOpen, Seek, Read, Close."};
    case OpenError::None:
      break;
  }
  return {};
}

}  // namespace tavrune
