#pragma once
// The completeness check shared by the save command and the generator.

#include <string>
#include <vector>

#include "model/projectconfig.h"

namespace tavrune {

// Names of what is missing, in file order: "Date", "PSA", "PORTA RA2 level",
// "variable W_TEMP", "variable 3 name", "variable 3 value",
// "EEPROM address 05 value", "variable 4 name PORTA: reserved by the
// assembler (a register of the PIC 16F84A)". A level counts only while its pin
// is an output, a direction only while no fuse takes its pin.
// Then what the peripherals cannot do: "Frequency (for the USART's baud
// rate)", "Baud rate 9600: no SPBRG within 5 % at 4000000 Hz", a capture or
// compare without a suitable Timer1, "VREF: RA2/AN2/VREF is taken by Comparators",
// an ADC channel that ANSEL leaves digital or a forced clock whose TAD is too short;
// where ADCON1's PCFG picks the pins, inputs and references that no code
// makes ("ADC: no PCFG code makes exactly AN0 (RA0), AN2 (RA2) analog with
// VREF = VDD/VSS") or a channel outside the code's inputs.
// A table cell counts when the check of step 9 or 10 would refuse it, and a
// preset variable when no row declares it: only a project file can bring
// either, and the source would not assemble.
// In English, as tavrune-asm prints them; in French the same entries in its
// words ("niveau de PORTA RA2", "nom de la variable 3", "VREF : la broche
// RA2/AN2/VREF est déjà prise (comparateurs)"), the fields' own names ("PSA",
// "TRISA RA4") unchanged.
std::vector<std::string> missingFields(const ProjectConfig& project, UiLanguage language);
inline std::vector<std::string> missingFields(const ProjectConfig& project) {
  return missingFields(project, UiLanguage::English);
}

inline bool isComplete(const ProjectConfig& project) { return missingFields(project).empty(); }

// One line per variable whose name the assembler reserves, in language, for
// the message of an incomplete save: "Variable 4 (PORTA): name reserved by
// the assembler, a register of the PIC 16F84A".
std::vector<std::string> reservedVariableLines(const ProjectConfig& project, UiLanguage language);

}  // namespace tavrune
