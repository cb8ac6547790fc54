#pragma once
// The store command of step 10 on the EEPROM table: checks the texts of
// EditAdresse and EditValeur (Windows-1252, as typed) and stores the value at
// the address. The table changes only when no error is returned.

#include <optional>
#include <string>
#include <string_view>

#include "model/projectconfig.h"
#include "rules/steperror.h"

namespace tavrune {

struct EepromFields {
  std::string address;  // EditAdresse
  std::string value;    // EditValeur

  bool operator==(const EepromFields&) const = default;
};

struct EepromResult {
  EepromFields fields;  // new texts of the two edit fields
  std::optional<StepError> error;
};

// "Valider": errors 10.0 to 10.2 empty the address, 10.4 to 10.6 the value
// (10.3 unused). On success both fields keep their texts.
EepromResult storeEepromValue(ProjectConfig& project, const EepromFields& typed);

// The value check of "Valider" on its own, for cells that came from a project
// file rather than through the window. 0 when the text passes, otherwise the
// rule that failed: 1 length, 2 first character, 3 second character.
int eepromValueFault(std::string_view value);

}  // namespace tavrune
