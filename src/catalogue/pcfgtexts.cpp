/*
 * Gives the two-language rows for the PCFG codes: the code list and its notes, the chip switch
 * question and the completeness check. Each row carries its window, control, kind and column, then
 * its French and its English text. pcfgTable() builds the rows afresh at each call; catalogue()
 * calls it once, moves the rows among the program's own and indexes them, so text() later finds
 * them by key. The placeholders %1 to %3 stay in the text until formatText fills them.
 */
#include "catalogue/pcfgtexts.h"

namespace tavrune {

// clang-format off

std::vector<CatalogueRow> pcfgTable() {
  // An accented letter is a hex escape, and the literal is cut after it when the next letter is
  // itself a hex digit: "entr\xE9" "e" must not be joined, since \xE9e would read as one escape.
  // Both languages need the same placeholders, as the values are filled in without regard to the
  // language. AdcPcfgChannel writes AN itself, so its %1 is the bare number: "5" gives "ADC
  // channel AN5". PcfgChannelNotInput adds no such prefix.
  return {
    // A code as the list and the source's comment show it: its bits, its inputs, VREF+/VREF-.
    {"Pcfg", "Code", TextKind::Caption, 0, {"%1 : %2 ; VREF = %3"}, {"%1: %2; VREF = %3"}},
    {"Pcfg", "NoInput", TextKind::Caption, 0, {"aucune entr\xE9" "e analogique"}, {"no analog input"}},

    {"Form3bis", "LabelPcfg", TextKind::Caption, 0,
     {"Broches analogiques et r\xE9" "f\xE9" "rences (PCFG3:PCFG0) :"},
     {"Analog pins and references (PCFG3:PCFG0):"}},
    {"Form3bis", "PcfgMerged", TextKind::Caption, 0,
     {"Le %1 n'a pas AN5 \xE0 AN7 : les codes qui ne diff\xE8rent que par elles donnent les m\xEA" "mes broches, la liste montre chacun une fois."},
     {"The %1 has no AN5 to AN7: codes that differ only by them give the same pins, so the list shows each once."}},
    {"Form3bis", "PcfgOff", TextKind::Caption, 0,
     {"Convertisseur arr\xEA" "t\xE9" " : PCFG = %1, toutes les broches ANn num\xE9" "riques."},
     {"Converter off: PCFG = %1, every ANn pin digital."}},
    {"Form3bis", "PcfgInputs", TextKind::Caption, 0,
     {"PCFG = %1 : %2 analogiques ; les autres broches restent num\xE9" "riques."},
     {"PCFG = %1: %2 analog; the other pins stay digital."}},
    {"Form3bis", "PcfgNoInput", TextKind::Caption, 0,
     {"PCFG = %1 : aucune entr\xE9" "e analogique, rien \xE0 convertir."},
     {"PCFG = %1: no analog input, nothing to convert."}},
    {"Form3bis", "PcfgNoCode", TextKind::Caption, 0,
     {"Aucun code PCFG ne donne ces entr\xE9" "es et r\xE9" "f\xE9" "rences : choisissez-en un dans la liste."},
     {"No PCFG code gives these inputs and references: pick one from the list."}},
    {"Form3bis", "PcfgChannelNotInput", TextKind::Caption, 0,
     {"Le canal %1 n'est pas une entr\xE9" "e analogique de ce code."},
     {"Channel %1 is not an analog input of this code."}},

    // The chip switch question: ADC inputs the other chip lacks.
    {"ChipSwitch", "AnalogInputs", TextKind::Caption, 0,
     {"- les entr\xE9" "es analogiques %1 du convertisseur (absentes du PIC %2)"},
     {"- the ADC's analog inputs %1 (the PIC %2 has none)"}},
    {"ChipSwitch", "AnalogInputsMoved", TextKind::Caption, 0,
     {"- les entr\xE9" "es analogiques %1 du convertisseur (sur d'autres broches du PIC %2)"},
     {"- the ADC's analog inputs %1 (on other pins of the PIC %2)"}},

    // The completeness check.
    {"Missing", "AdcPcfgNoCode", TextKind::Caption, 0,
     {"convertisseur : aucun code PCFG ne rend analogiques exactement %1 avec VREF = %2"},
     {"ADC: no PCFG code makes exactly %1 analog with VREF = %2"}},
    {"Missing", "AdcPcfgChannel", TextKind::Caption, 0,
     {"canal AN%1 du convertisseur : pas une entr\xE9" "e analogique de PCFG %2"},
     {"ADC channel AN%1: not an analog input of PCFG %2"}},
  };
}

// clang-format on

}  // namespace tavrune
