/*
 * Supplies the texts of the parallel slave port, of the 16F87XA comparator modes and of two PWMs
 * on one Timer2, in two tables. The split matters to the catalogue: it appends pspTable() before
 * it marks where the peripheral step's rows begin, and pspStepTable() after that mark, so
 * peripheralStepRows() returns the second table and not the first. A row put in the wrong table is
 * still found by its key, but it enters or leaves that span. Both functions build their rows at
 * each call and keep no state.
 */
#include "catalogue/psptexts.h"

namespace tavrune {

// clang-format off

std::vector<CatalogueRow> pspTable() {
  // The ComparatorModeXa keys end in the decimal value of the CM bits: CM = 110 is 4 + 2 + 0 = 6,
  // so its line is ComparatorModeXa6. Key and text must change together. PspAnalog exists because
  // RE0 to RE2 are also AN5 to AN7: a code that makes those analog takes the RD, WR and CS inputs
  // from the port. Under ChipSwitch, ComparatorMode is a whole list line with its dash, while
  // PeripheralPSP and PeripheralCCP2 are bare phrases. The Form8 rows are reached by key, since
  // windowRows("Form8") stops at that window's rows in the main list.
  return {
    // The pins the parallel slave port takes.
    {"Chip", "RolePspData", TextKind::Caption, 0, {"donn\xE9" "e du port parall\xE8le esclave"}, {"parallel slave port data"}},
    {"Chip", "RolePspRd", TextKind::Caption, 0, {"entr\xE9" "e RD du port parall\xE8le esclave (lecture)"}, {"parallel slave port RD input (read)"}},
    {"Chip", "RolePspWr", TextKind::Caption, 0, {"entr\xE9" "e WR du port parall\xE8le esclave (\xE9" "criture)"}, {"parallel slave port WR input (write)"}},
    {"Chip", "RolePspCs", TextKind::Caption, 0, {"entr\xE9" "e CS du port parall\xE8le esclave (s\xE9" "lection)"}, {"parallel slave port CS input (chip select)"}},

    // What a switch to a chip without them clears.
    {"ChipSwitch", "PeripheralPSP", TextKind::Caption, 0, {"le port parall\xE8le esclave"}, {"the parallel slave port"}},
    {"ChipSwitch", "PeripheralCCP2", TextKind::Caption, 0, {"le module CCP2"}, {"the CCP2 module"}},
    {"ChipSwitch", "ComparatorMode", TextKind::Caption, 0,
     {"- le mode CM = %1 des comparateurs (un autre mode sur le PIC %2)"},
     {"- comparator mode CM = %1 (another mode on the PIC %2)"}},

    // What is missing.
    {"Missing", "PSP", TextKind::Caption, 0, {"port parall\xE8le esclave"}, {"parallel slave port"}},
    {"Missing", "PspAnalog", TextKind::Caption, 0,
     {"port parall\xE8le esclave : RE0 \xE0 RE2 doivent \xEAtre num\xE9riques, mais les entr\xE9" "es analogiques choisies demandent un code PCFG qui rend AN5 \xE0 AN7 analogiques"},
     {"parallel slave port: RE0 to RE2 must be digital, but the analog inputs chosen need a PCFG code that makes AN5 to AN7 analog"}},
    {"Missing", "ComparatorsWithoutVrefXa", TextKind::Caption, 0,
     {"mode 110 des comparateurs : il compare \xE0 la r\xE9" "f\xE9rence interne, que %1 laisse arr\xEA" "t\xE9" "e"},
     {"comparator mode 110: it compares with the internal reference, which %1 leaves off"}},

    // Step 8's enables of the parallel slave port and of CCP2.
    {"Form8", "RadioGroupPSPIE", TextKind::Caption, 0,
     {"PSPIE (port parall\xE8le esclave lu ou \xE9" "crit)"},
     {"PSPIE (parallel slave port read or written)"}},
    {"Form8", "UnavailablePSPIE", TextKind::Caption, 0,
     {"Disponible quand le port parall\xE8le esclave est en marche (\xE9" "tape 3 bis)"},
     {"Available while the parallel slave port is on (step 3b)"}},
    {"Form8", "PIE2CCP2IE", TextKind::Caption, 0,
     {"PIE2 : CCP2IE (capture ou comparaison)"},
     {"PIE2: CCP2IE (capture or compare)"}},

    // The source: TRISE's PSPMODE, the comparator modes of the 16F87XA.
    {"Source", "PspModeOn", TextKind::Caption, 0,
     {"port D en port parall\xE8le esclave, RE0 \xE0 RE2 ses entr\xE9" "es RD, WR et CS"},
     {"port D is the parallel slave port, RE0 to RE2 its RD, WR and CS inputs"}},
    {"Source", "PortStatusBit", TextKind::Caption, 0,
     {"\xE9" "tat du port parall\xE8le esclave, mis par le port"},
     {"parallel slave port status, set by the port"}},
    {"Source", "PspModeOff", TextKind::Caption, 0,
     {"port parall\xE8le esclave arr\xEA" "t\xE9" ", ports D et E en entr\xE9" "es/sorties"},
     {"parallel slave port off, ports D and E are I/O"}},
    {"Source", "ComparatorModeXa0", TextKind::Caption, 0, {"CM = 000 : comparateurs en reset, RA0 \xE0 RA3 analogiques"}, {"CM = 000 : comparators in reset, RA0 to RA3 analog"}},
    {"Source", "ComparatorModeXa1", TextKind::Caption, 0,
     {"CM = 001 : un comparateur ind\xE9pendant, C1 compare RA0 \xE0 RA3, sortie C1OUT sur RA4 (drain ouvert)"},
     {"CM = 001 : one independent comparator, C1 compares RA0 with RA3, output C1OUT on RA4 (open drain)"}},
    {"Source", "ComparatorModeXa2", TextKind::Caption, 0,
     {"CM = 010 : deux comparateurs ind\xE9pendants, C1 compare RA0 \xE0 RA3, C2 compare RA1 \xE0 RA2"},
     {"CM = 010 : two independent comparators, C1 compares RA0 with RA3, C2 compares RA1 with RA2"}},
    {"Source", "ComparatorModeXa3", TextKind::Caption, 0,
     {"CM = 011 : deux comparateurs ind\xE9pendants (RA0 / RA3, RA1 / RA2), sorties C1OUT sur RA4 (drain ouvert) et C2OUT sur RA5"},
     {"CM = 011 : two independent comparators (RA0 / RA3, RA1 / RA2), outputs C1OUT on RA4 (open drain) and C2OUT on RA5"}},
    {"Source", "ComparatorModeXa4", TextKind::Caption, 0,
     {"CM = 100 : deux comparateurs \xE0 r\xE9" "f\xE9rence commune RA3, C1 sur RA0, C2 sur RA1"},
     {"CM = 100 : two comparators with RA3 as common reference, C1 on RA0, C2 on RA1"}},
    {"Source", "ComparatorModeXa5", TextKind::Caption, 0,
     {"CM = 101 : r\xE9" "f\xE9rence commune RA3, C1 sur RA0, C2 sur RA1, sorties C1OUT sur RA4 (drain ouvert) et C2OUT sur RA5"},
     {"CM = 101 : common reference RA3, C1 on RA0, C2 on RA1, outputs C1OUT on RA4 (open drain) and C2OUT on RA5"}},
    {"Source", "ComparatorModeXa6", TextKind::Caption, 0,
     {"CM = 110 : quatre entr\xE9" "es multiplex\xE9" "es, C1 compare RA0 ou RA3, C2 compare RA1 ou RA2 (CIS) \xE0 CVREF"},
     {"CM = 110 : four inputs multiplexed, C1 compares RA0 or RA3, C2 compares RA1 or RA2 (CIS) with CVREF"}},
    {"Source", "ComparatorModeXa7", TextKind::Caption, 0, {"CM = 111 : comparateurs arr\xEAt\xE9s, RA0 \xE0 RA3 num\xE9riques"}, {"CM = 111 : comparators off, RA0 to RA3 digital"}},
  };
}

// The rows describe each comparator mode twice: a short item for the list and a CmXa note that
// names the pins at VIN- and VIN+. They are appended last, right behind peripheralStepTable(), so
// the two tables form one unbroken run to the end of the own rows. As the index keeps the first
// row of a key, a window, control and kind already used in an earlier table would hide the row
// added here. A new row for this step therefore needs a control name of its own.
std::vector<CatalogueRow> pspStepTable() {
  // The position of an item in ComboCmXa is its CM value, and the CmXa notes follow the same
  // numbers: the item at position 5, counted from 0, is "101", 4 + 0 + 1, and its note is CmXa5.
  // Moving an item in one language alone would show a mode under another's number. CmXa6 leaves
  // VIN+ as %1, to be filled with the reference's words. PspOn's eleven pins are the eight of RD0
  // to RD7 plus RE0 to RE2. TabSheetCcp is a bare %1 in both languages, so its caption is entirely
  // the value filled in.
  return {
    // The comparator modes of the 16F87XA.
    {"Form3bis", "ComboCmXa", TextKind::Items, 0,
     {"000 : reset, RA0 \xE0 RA3 analogiques", "001 : un ind\xE9" "pendant, sortie sur RA4",
      "010 : deux ind\xE9" "pendants", "011 : deux ind\xE9" "pendants, sorties RA4/RA5",
      "100 : deux, r\xE9" "f\xE9" "rence commune RA3", "101 : r\xE9" "f\xE9" "rence commune, sorties",
      "110 : quatre entr\xE9" "es multiplex\xE9" "es, CVREF", "111 : comparateurs arr\xEA" "t\xE9" "s"},
     {"000: reset, RA0 to RA3 analog", "001: one independent, output on RA4", "010: two independent",
      "011: two independent, outputs RA4/RA5", "100: two, common reference RA3",
      "101: common reference, outputs", "110: four inputs multiplexed, CVREF", "111: comparators off"}},
    {"Form3bis", "CmXa0", TextKind::Caption, 0,
     {"RA0 \xE0 RA3 analogiques (lues \xE0 0), les deux comparateurs arr\xEA" "t\xE9" "s."},
     {"RA0 to RA3 analog (read as 0), both comparators off."}},
    {"Form3bis", "CmXa1", TextKind::Caption, 0,
     {"Entr\xE9" "es analogiques RA0 et RA3 ; RA1 et RA2 num\xE9" "riques. C1 : RA0 en VIN-, RA3 en VIN+, sortie C1OUT sur RA4 (drain ouvert). C2 arr\xEA" "t\xE9" "."},
     {"Analog inputs RA0 and RA3; RA1 and RA2 digital. C1: RA0 as VIN-, RA3 as VIN+, output C1OUT on RA4 (open drain). C2 off."}},
    {"Form3bis", "CmXa2", TextKind::Caption, 0,
     {"Entr\xE9" "es analogiques RA0 \xE0 RA3. C1 : RA0 en VIN-, RA3 en VIN+. C2 : RA1 en VIN-, RA2 en VIN+."},
     {"Analog inputs RA0 to RA3. C1: RA0 as VIN-, RA3 as VIN+. C2: RA1 as VIN-, RA2 as VIN+."}},
    {"Form3bis", "CmXa3", TextKind::Caption, 0,
     {"Entr\xE9" "es analogiques RA0 \xE0 RA3. C1 : RA0 en VIN-, RA3 en VIN+, sortie C1OUT sur RA4 (drain ouvert). C2 : RA1 en VIN-, RA2 en VIN+, sortie C2OUT sur RA5."},
     {"Analog inputs RA0 to RA3. C1: RA0 as VIN-, RA3 as VIN+, output C1OUT on RA4 (open drain). C2: RA1 as VIN-, RA2 as VIN+, output C2OUT on RA5."}},
    {"Form3bis", "CmXa4", TextKind::Caption, 0,
     {"Entr\xE9" "es analogiques RA0, RA1, RA3 ; RA2 num\xE9" "rique. C1 : RA0 en VIN-, C2 : RA1 en VIN-, RA3 en VIN+ des deux."},
     {"Analog inputs RA0, RA1, RA3; RA2 digital. C1: RA0 as VIN-, C2: RA1 as VIN-, RA3 as VIN+ of both."}},
    {"Form3bis", "CmXa5", TextKind::Caption, 0,
     {"Entr\xE9" "es analogiques RA0, RA1, RA3 ; RA2 num\xE9" "rique. C1 : RA0 en VIN-, C2 : RA1 en VIN-, RA3 en VIN+ des deux. Sorties C1OUT sur RA4 (drain ouvert), C2OUT sur RA5."},
     {"Analog inputs RA0, RA1, RA3; RA2 digital. C1: RA0 as VIN-, C2: RA1 as VIN-, RA3 as VIN+ of both. Outputs C1OUT on RA4 (open drain), C2OUT on RA5."}},
    {"Form3bis", "CmXa6", TextKind::Caption, 0,
     {"Entr\xE9" "es analogiques RA0 \xE0 RA3. C1 : RA0 (CIS = 0) ou RA3 (CIS = 1) en VIN-. C2 : RA1 (CIS = 0) ou RA2 (CIS = 1) en VIN-. VIN+ des deux : %1."},
     {"Analog inputs RA0 to RA3. C1: RA0 (CIS = 0) or RA3 (CIS = 1) as VIN-. C2: RA1 (CIS = 0) or RA2 (CIS = 1) as VIN-. VIN+ of both: %1."}},
    {"Form3bis", "CmXa7", TextKind::Caption, 0,
     {"Comparateurs arr\xEA" "t\xE9" "s : RA0 \xE0 RA3 sont des entr\xE9" "es/sorties num\xE9" "riques."},
     {"Comparators off: RA0 to RA3 are digital I/O."}},
    {"Form3bis", "VrefOffForMode6", TextKind::Caption, 0,
     {"%1 arr\xEA" "t\xE9" "e : le mode 110 des comparateurs n'a rien \xE0 quoi comparer. Mettez-la en marche ou choisissez un autre mode."},
     {"%1 off: comparator mode 110 has nothing to compare with. Turn it on or choose another mode."}},

    // The parallel slave port's page.
    {"Form3bis", "TabSheetPSP", TextKind::Caption, 0, {"PSP"}, {"PSP"}},
    {"Form3bis", "GroupBoxPsp", TextKind::Caption, 0, {"Port parall\xE8le esclave (TRISE)"}, {"Parallel slave port (TRISE)"}},
    {"Form3bis", "CheckBoxPspmode", TextKind::Caption, 0,
     {"Port D en port parall\xE8le esclave (PSPMODE)"},
     {"Port D as parallel slave port (PSPMODE)"}},
    {"Form3bis", "PspOff", TextKind::Caption, 0,
     {"PSPMODE = 0 : le port D et RE0 \xE0 RE2 restent des entr\xE9" "es/sorties (\xE9" "tapes 7 ter et 7 quater)."},
     {"PSPMODE = 0: port D and RE0 to RE2 stay I/O (steps 7 ter and 7 quater)."}},
    {"Form3bis", "PspOn", TextKind::Caption, 0,
     {"RD0 \xE0 RD7 : bus de donn\xE9" "es ; RE0 : RD (lecture), RE1 : WR (\xE9" "criture), RE2 : CS (s\xE9" "lection). Ces onze broches sont des entr\xE9" "es (TRIS = 1) et ADCON1 rend RE0 \xE0 RE2 num\xE9" "riques. PSPIE est offert \xE0 l'\xE9" "tape 8."},
     {"RD0 to RD7: data bus; RE0: RD (read), RE1: WR (write), RE2: CS (chip select). These eleven pins are inputs (TRIS = 1) and ADCON1 makes RE0 to RE2 digital. PSPIE is offered in step 8."}},
    {"Form3bis", "PspPinTaken", TextKind::Caption, 0,
     {"Impossible pour l'instant, broche prise : %1."},
     {"Not possible now, pin taken: %1."}},

    // A second CCP module's page, beside Timer2's.
    {"Form3bis", "TabSheetCcp", TextKind::Caption, 0, {"%1"}, {"%1"}},

    // Two PWMs on one Timer2.
    {"Form3bis", "PwmSharedPeriod", TextKind::Caption, 0,
     {"Une seule p\xE9" "riode (PR2) pour les deux MLI : %1 a la m\xEAme fr\xE9" "quence, rapport cyclique %2."},
     {"One period (PR2) for both PWMs: %1 runs at the same frequency, duty cycle %2."}},
  };
}

// clang-format on

}  // namespace tavrune
