#pragma once
// The commands of step 9 on the variable table: create, modify, delete and
// clear. Each takes the texts of EditAdresse, EditNom and EditValeur as typed
// (Windows-1252), checks them in a fixed order, stops at the first failure and
// returns the texts the three fields show afterwards. The table and
// NbVariables change only when no error is returned.

#include <optional>
#include <string>
#include <string_view>

#include "model/projectconfig.h"
#include "rules/steperror.h"

namespace tavrune {

struct VariableFields {
  std::string address;  // EditAdresse
  std::string name;     // EditNom
  std::string value;    // EditValeur

  bool operator==(const VariableFields&) const = default;
};

struct VariableResult {
  VariableFields fields;  // new texts of the three edit fields
  std::optional<StepError> error;
};

// "Créer": stores name and value in the next free row and shows its address
// (errors 9.0 to 9.7, and 9.27 for a name the assembler reserves, whose text
// is in the interface language).
VariableResult createVariable(ProjectConfig& project, const VariableFields& typed, UiLanguage language);

// "Modifier": replaces name and value of a created variable at the typed
// address; it may keep its own name (errors 9.8 to 9.20, 9.12 unused, and
// 9.28 for a reserved name).
VariableResult modifyVariable(ProjectConfig& project, const VariableFields& typed, UiLanguage language);

// "Supprimer": empties name and value fields first, then removes the created
// variable at the typed address and moves the later ones down one register
// (errors 9.21 to 9.26, 9.25 unused).
VariableResult deleteVariable(ProjectConfig& project, const VariableFields& typed);

// "Effacer": the three fields empty, the table untouched.
VariableResult clearVariableFields();

// The name and value checks of "Créer" and "Modifier" on their own, for cells
// that came from a project file rather than through the window. 0 when the
// text passes, otherwise the rule that failed. Name: 1 empty, 2 first
// character, 3 a later character, 4 the name of another variable (rows 1 to
// NbVariables, 0-based skipRow left out, -1 for none), 5 reserved by the
// assembler. Value: 1 length, 2 first character, 3 second character.
int variableNameFault(const ProjectConfig& project, std::string_view name, int skipRow);
int variableValueFault(std::string_view value);

// Why the assembler would take name for something else in the project's
// source, in language: "a register of the PIC 16F84A", "an instruction".
// Nothing when the name is free.
std::optional<std::string> reservedNameReason(const ProjectConfig& project, std::string_view name,
                                              UiLanguage language);

// The caption of step 9's box for a chip whose variable registers lie in
// more than one block, lowest address first: "General Purpose Register
// (0x20-0x6F in bank 0, 0x70-0x7F shared by all banks)". Nothing for a chip
// of one block, whose caption is the window's own.
std::optional<std::string> variableRangeCaption(const Chip& chip, UiLanguage language);

}  // namespace tavrune
