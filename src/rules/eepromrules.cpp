/*
 * Checks a typed address and value, and writes the value to the project's EEPROM table once both
 * pass. The address is tested before the value and the first fault ends the check, so one error at
 * most is reported. A failure empties the field at fault and hands the other back as typed.
 */
#include "rules/eepromrules.h"

#include <string_view>

#include "rules/textchecks.h"

namespace tavrune {
namespace {

using textchecks::isHexDigit;

EepromResult failAddress(EepromFields fields, std::string_view number, std::string_view text) {
  fields.address.clear();
  return {std::move(fields), StepError{std::string(number), std::string(text)}};
}

EepromResult failValue(EepromFields fields, std::string_view number, std::string_view text) {
  fields.value.clear();
  return {std::move(fields), StepError{std::string(number), std::string(text)}};
}

}  // namespace

EepromResult storeEepromValue(ProjectConfig& project, const EepromFields& typed) {
  EepromFields fields = typed;
  const std::string& address = fields.address;
  // The length comes first because the tests below index both characters.
  if (address.size() != 2) return failAddress(std::move(fields), "10.0", textchecks::kAddressLength);
  // 0 to 3 for the 16F84A's 64 bytes, 0 to F for 256.
  if (!isHexDigit(address[0]) || textchecks::hexValue(address[0]) >= project.chip().eepromBytes / 16)
    return failAddress(std::move(fields), "10.1", textchecks::kBadAddress);
  if (!isHexDigit(address[1])) return failAddress(std::move(fields), "10.2", textchecks::kBadAddress);

  switch (eepromValueFault(fields.value)) {
    case 1:
      return failValue(std::move(fields), "10.4", textchecks::kValueLength);
    case 2:
      return failValue(std::move(fields), "10.5", textchecks::kBadValue);
    case 3:
      return failValue(std::move(fields), "10.6", textchecks::kBadValue);
    default:
      break;
  }

  // "3F" gives 3 * 16 + 15 = 63, the last row of a 64-byte table. The tests above keep the row
  // inside the chip's EEPROM.
  const int row = textchecks::hexValue(address[0]) * 16 + textchecks::hexValue(address[1]);
  project.setEepromValue(row, fields.value);
  return {std::move(fields), std::nullopt};
}

int eepromValueFault(std::string_view value) {
  // No "XX" here: every EEPROM byte gets a definite value.
  if (value.size() != 2) return 1;
  if (!isHexDigit(value[0])) return 2;
  if (!isHexDigit(value[1])) return 3;
  return 0;
}

}  // namespace tavrune
