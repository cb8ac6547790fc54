#include "rules/variablerules.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "assembler/reservednames.h"
#include "catalogue/textcatalogue.h"
#include "rules/delayrules.h"
#include "rules/textchecks.h"

namespace tavrune {
namespace {

using textchecks::isDigit;
using textchecks::isHexDigit;
using textchecks::isLetter;

constexpr std::string_view kNullName = "Null name of string !";
constexpr std::string_view kBadName = "The name contains an unauthorized character !";
constexpr std::string_view kNameUsed = "Name already used !";
constexpr std::string_view kAddressLimit = "Hexadecimal address except limit !";
// One past the four rows of the name tables, so callers must test for it before they call
// failureAt.
constexpr int kReservedFault = 5;

std::string_view reservedText(std::string_view control, UiLanguage language) {
  return TextCatalogue::text("ReservedName", control, TextKind::Caption, language);
}

std::string_view kindControl(ReservedKind kind) {
  switch (kind) {
    case ReservedKind::Register:
      return "Register";
    case ReservedKind::Bit:
      return "Bit";
    case ReservedKind::Configuration:
      return "Configuration";
    case ReservedKind::Destination:
      return "Destination";
    case ReservedKind::ProcessorSymbol:
      return "ProcessorSymbol";
    case ReservedKind::Instruction:
      return "Instruction";
    case ReservedKind::Directive:
      return "Directive";
    case ReservedKind::Operator:
      return "Operator";
    case ReservedKind::Label:
      return "Label";
    case ReservedKind::Macro:
      return "Macro";
  }
  // Reached only by a value that matches none of the cases.
  return "Register";
}

// One failed check: its number, its text and the fields it empties.
struct Failure {
  // Views, not copies: the characters must live until fail has copied them into the StepError.
  std::string_view number;
  std::string_view text;
  bool emptiesAddress;
  bool emptiesName;
  bool emptiesValue;
};

// Fields whose flag is false come back as typed, so the user can correct them.
VariableResult fail(VariableFields fields, const Failure& f) {
  if (f.emptiesAddress) fields.address.clear();
  if (f.emptiesName) fields.name.clear();
  if (f.emptiesValue) fields.value.clear();
  return {std::move(fields), StepError{std::string(f.number), std::string(f.text)}};
}

// Each check gives the 1-based index of the rule that failed, 0 when it passes,
// so that the operations map it onto their own error numbers.

struct AddressCheck {
  int fault = 0;
  int row = -1;  // 0-based table row when the check passed
};

// Whether a low digit makes a created variable's address with the high digit:
// not a preset, and a register of the chip's table.
bool usableAddress(const Chip& chip, int high, char low) {
  // Has to come before hexValue, which gives 16 for 'G': with high digit 3 that would pass as
  // address 0x40.
  if (!isHexDigit(low)) return false;
  return chip.variableRow(high * 16 + textchecks::hexValue(low)) >= 2;
}

bool everyLowUsable(const Chip& chip, int high) {
  // The string_view leaves out the literal's closing zero byte, which a loop over the bare array
  // would also test, and since that byte is no hex digit the result would always be false.
  for (char low : std::string_view("0123456789ABCDEF"))
    if (!usableAddress(chip, high, low)) return false;
  return true;
}

AddressCheck checkAddress(const ProjectConfig& project, const std::string& address) {
  const Chip& chip = project.chip();
  // The high digits of the chip's variable registers: 0 to 4 on the 16F84A;
  // past 0xFF they are two (0x11 of 0x110), as the table writes them.
  int firstHigh = INT_MAX;
  int lastHigh = 0;
  for (const VariableBlock& block : chip.variables) {
    firstHigh = std::min(firstHigh, block.first >> 4);
    lastHigh = std::max(lastHigh, (block.first + block.count - 1) >> 4);
  }
  const std::size_t digits = hexAddress(lastHigh << 4).size();
  if (address.size() != digits) return {1};
  const std::string_view highDigits = std::string_view(address).substr(0, digits - 1);
  const char low = address.back();
  int h = 0;
  for (char c : highDigits) {
    if (!isHexDigit(c)) return {2};
    h = h * 16 + textchecks::hexValue(c);
  }
  if (h < firstHigh || h > lastHigh) return {2};
  // A row of sixteen addresses that holds a preset or no register (0x00 to
  // 0x0D on the 16F84A) takes only the low digits of created variables.
  if (!everyLowUsable(chip, h) && !usableAddress(chip, h, low)) return {3};
  if (!isHexDigit(low)) return {4};
  const int row = chip.variableRow(h * 16 + textchecks::hexValue(low));
  if (row >= project.nbVariables()) return {5};
  return {0, row};
}

// Rows follow the fault numbers of variableNameFault: fault 1 is the first row. The flags stand
// for address, name and value, in that order.
constexpr Failure kCreateName[] = {
    {"9.1", kNullName, true, true, false},
    {"9.2", kBadName, true, true, false},
    {"9.3", kBadName, true, true, false},
    {"9.4", kNameUsed, true, true, false},
};
constexpr Failure kCreateValue[] = {
    {"9.5", textchecks::kValueLength, true, false, true},
    {"9.6", textchecks::kBadValue, true, false, true},
    {"9.7", textchecks::kBadValue, true, false, true},
};
constexpr Failure kModifyAddress[] = {
    {"9.8", textchecks::kAddressLength, true, false, false},
    {"9.9", textchecks::kBadAddress, true, false, false},
    {"9.10", textchecks::kBadAddress, true, false, false},
    {"9.11", textchecks::kBadAddress, true, false, false},
    {"9.13", kAddressLimit, true, false, false},
};
// A bad later character also empties the address, unlike the other name errors.
constexpr Failure kModifyName[] = {
    {"9.14", kNullName, false, true, false},
    {"9.15", kBadName, false, true, false},
    {"9.16", kBadName, true, true, false},
    {"9.17", kNameUsed, false, true, false},
};
constexpr Failure kModifyValue[] = {
    {"9.18", textchecks::kValueLength, false, false, true},
    {"9.19", textchecks::kBadValue, false, false, true},
    {"9.20", textchecks::kBadValue, false, false, true},
};
constexpr Failure kDeleteAddress[] = {
    {"9.21", textchecks::kBadAddress, true, false, false},
    {"9.22", textchecks::kBadAddress, true, false, false},
    {"9.23", textchecks::kBadAddress, true, false, false},
    {"9.24", textchecks::kBadAddress, true, false, false},
    {"9.26", kAddressLimit, true, false, false},
};

// fault must be from 1 to the table's length; 0 would wrap round to a huge index.
const Failure& failureAt(const auto& table, int fault) { return table[static_cast<std::size_t>(fault - 1)]; }

// A reserved name empties what a name already used empties; the text says
// why in the interface language, on a second line.
VariableResult failReserved(const ProjectConfig& project, VariableFields fields, const Failure& asUsed,
                            std::string_view number, UiLanguage language) {
  const std::string name = fields.name;
  // Built before fail takes the fields over and empties the name, which the text quotes.
  const std::string why = formatText(reservedText("Reason", language),
                                     {name, reservedNameReason(project, name, language).value_or("")});
  VariableResult result = fail(std::move(fields), asUsed);
  // Replaces the error that fail took from asUsed; only its choice of emptied fields is kept.
  result.error = StepError{std::string(number), std::string(reservedText("Message", language)) + "\n" + why};
  return result;
}

}  // namespace

VariableResult createVariable(ProjectConfig& project, const VariableFields& typed, UiLanguage language) {
  VariableFields fields = typed;
  const int n = project.nbVariables();
  const Chip& chip = project.chip();
  // The delays' counters hold the rows after the variables.
  if (n + delayCounterCount(project) >= chip.variableRows) {
    // "Adress > 4F !" on the 16F84A: the top of the chip's variable registers.
    int top = 0;
    for (const VariableBlock& block : chip.variables) top = std::max(top, block.first + block.count - 1);
    const std::string text = "Adress > " + hexAddress(top) + " !";
    return fail(std::move(fields), {"9.0", text, true, false, false});
  }
  fields.address = hexAddress(chip.variableAddress(n));
  if (const int f = variableNameFault(project, fields.name, -1)) {
    if (f == kReservedFault)
      return failReserved(project, std::move(fields), kCreateName[3], "9.27", language);
    return fail(std::move(fields), failureAt(kCreateName, f));
  }
  if (const int f = variableValueFault(fields.value))
    return fail(std::move(fields), failureAt(kCreateValue, f));
  project.setGprName(n, fields.name);
  project.setGprValue(n, fields.value);
  project.setNbVariables(n + 1);
  return {std::move(fields), std::nullopt};
}

VariableResult modifyVariable(ProjectConfig& project, const VariableFields& typed, UiLanguage language) {
  VariableFields fields = typed;
  const AddressCheck address = checkAddress(project, fields.address);
  if (address.fault) return fail(std::move(fields), failureAt(kModifyAddress, address.fault));
  // Passing the variable's own row leaves it out of the search for duplicates; otherwise changing
  // just the value would fail with "Name already used !".
  if (const int f = variableNameFault(project, fields.name, address.row)) {
    if (f == kReservedFault)
      return failReserved(project, std::move(fields), kModifyName[3], "9.28", language);
    return fail(std::move(fields), failureAt(kModifyName, f));
  }
  if (const int f = variableValueFault(fields.value))
    return fail(std::move(fields), failureAt(kModifyValue, f));
  project.setGprName(address.row, fields.name);
  project.setGprValue(address.row, fields.value);
  return {std::move(fields), std::nullopt};
}

VariableResult deleteVariable(ProjectConfig& project, const VariableFields& typed) {
  VariableFields fields{typed.address, "", ""};
  const AddressCheck address = checkAddress(project, fields.address);
  if (address.fault) return fail(std::move(fields), failureAt(kDeleteAddress, address.fault));
  const int n = project.nbVariables();
  // Runs upwards so that each row is read before it is overwritten. With n = 5 and row 2 deleted,
  // rows 3 and 4 move to 2 and 3, row 4 is emptied and the count becomes 4.
  for (int r = address.row + 1; r < n; ++r) {
    const GprRow& next = project.gpr()[static_cast<std::size_t>(r)];
    project.setGprName(r - 1, next.name);
    project.setGprValue(r - 1, next.value);
  }
  project.setGprName(n - 1, "");
  project.setGprValue(n - 1, "");
  project.setNbVariables(n - 1);
  return {std::move(fields), std::nullopt};
}

VariableResult clearVariableFields() { return {}; }

int variableNameFault(const ProjectConfig& project, std::string_view name, int skipRow) {
  if (name.empty()) return 1;
  if (!isLetter(name[0]) && name[0] != '_') return 2;
  for (std::size_t i = 1; i < name.size(); ++i)
    if (!isLetter(name[i]) && !isDigit(name[i]) && name[i] != '_') return 3;
  for (int r = 0; r < project.nbVariables(); ++r)
    if (r != skipRow && project.gpr()[static_cast<std::size_t>(r)].name == name) return 4;
  // A delay routine's label, or its loop's, is taken as well.
  for (const DelayRow& delay : project.delays())
    if (delay.name == name || delay.name + std::string(kDelayLoopSuffix) == name) return 4;
  if (reservedKind(name, project.chip().processor)) return kReservedFault;
  return 0;
}

std::optional<std::string> reservedNameReason(const ProjectConfig& project, std::string_view name,
                                              UiLanguage language) {
  // The chip's own header: CMCON or PIE1 is a register of the 16F628A, not of the 16F84A.
  const std::string_view processor = project.chip().processor;
  const std::optional<ReservedKind> kind = reservedKind(name, processor);
  if (!kind) return std::nullopt;
  return formatText(reservedText(kindControl(*kind), language), {processor});
}

// "XX" is let through before the digits are tested. Lower case fails: "ff" and "xx" give 2, "0f"
// gives 3.
int variableValueFault(std::string_view value) {
  if (value.size() != 2) return 1;
  if (value == "XX") return 0;
  if (!isHexDigit(value[0])) return 2;
  if (!isHexDigit(value[1])) return 3;
  return 0;
}

std::optional<std::string> variableRangeCaption(const Chip& chip, UiLanguage language) {
  if (chip.variables.size() < 2) return std::nullopt;
  std::vector<VariableBlock> blocks(chip.variables.begin(), chip.variables.end());
  std::sort(blocks.begin(), blocks.end(),
            [](const VariableBlock& a, const VariableBlock& b) { return a.first < b.first; });
  // Beyond two blocks their ranges would not fit the box: the banks, and the shared block's range.
  if (blocks.size() > 2) {
    const auto shared = std::find_if(blocks.begin(), blocks.end(), [](const VariableBlock& b) { return b.shared; });
    if (shared != blocks.end())
      return formatText(TextCatalogue::text("Chip", "VariableRangeBanks", TextKind::Caption, language),
                        {std::to_string(chip.banks - 1), hexAddress(shared->first),
                         hexAddress(shared->first + shared->count - 1)});
  }
  std::string ranges;
  for (const VariableBlock& block : blocks) {
    if (!ranges.empty()) ranges += ", ";
    // Bank n's registers lie at n * 0x80 and on.
    const std::string key = block.shared ? "SharedRange" : "Bank" + std::to_string(block.first >> 7) + "Range";
    const std::string_view form = TextCatalogue::text("Chip", key, TextKind::Caption, language);
    ranges += formatText(form, {hexAddress(block.first), hexAddress(block.first + block.count - 1)});
  }
  return formatText(TextCatalogue::text("Chip", "VariableRange", TextKind::Caption, language), {ranges});
}

}  // namespace tavrune
