#pragma once
// The analog select of a chip where ADCON1's PCFG picks the analog pins and
// the references by one code of a fixed table (the 16F876A/877A): which
// code a project's inputs and references are, what is wrong with them, the
// codes step 3 bis lists, and their words. Texts are Windows-1252 bytes.

#include <string>
#include <vector>

#include "model/projectconfig.h"

namespace tavrune {

// What keeps a project whose ADC is on from a PCFG code it can use.
enum class PcfgFault {
  None,
  NoCode,     // no code makes exactly these inputs analog with these references
  NotAnInput  // the channel converted is not one of the code's inputs
};

// The code of the project's inputs and references, or nullptr where the
// table has none (or the chip picks its pins another way). The ADC off has
// every pin digital: the code of no input.
const PcfgCode* projectPcfgCode(const ProjectConfig& project);
// None on a chip without a PCFG table and while the ADC is off.
PcfgFault pcfgFault(const ProjectConfig& project);

// The codes a chip's list offers, in table order. Codes that differ only by
// channels the chip lacks (AN5 to AN7 on the 16F876A) give the same pins
// and come once, as the first of them, which is also the code the source
// writes for those pins (Chip::pcfgCode).
std::vector<const PcfgCode*> distinctPcfgCodes(const Chip& chip);

// "AN0 (RA0), AN1 (RA1), AN3 (RA3)": the inputs of a mask (bit n ANn) on the
// chip, or the catalogue's "no analog input".
std::string analogInputsText(const Chip& chip, int inputs, UiLanguage language);
// "VDD/VSS", "RA3/VSS", "RA3/RA2": where VREF+ and VREF- come from, for
// vcfg:: bits.
std::string referencesText(const Chip& chip, int references);
// "0100 : AN0 (RA0), AN1 (RA1), AN3 (RA3) ; VREF = VDD/VSS" (French), step
// 3 bis's item of the code: on the 16F876A led by every code of the same
// pins, "1000, 1011, 1100 : AN0 (RA0), AN1 (RA1), AN4 (RA5) ; VREF = RA3/RA2".
std::string pcfgCodeText(const Chip& chip, const PcfgCode& code, UiLanguage language);
// The four bits of a code: "0100".
std::string pcfgBits(int code);

}  // namespace tavrune
