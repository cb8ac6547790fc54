#include "catalogue/chip87xtexts.h"

namespace tavrune {

// clang-format off

std::vector<CatalogueRow> chip87xTable() {
  const std::vector<std::string_view> kDirectionFrench = {"sortie", "entr\xE9" "e", "X"};
  const std::vector<std::string_view> kDirectionEnglish = {"output", "input", "X"};
  const auto trisNote = [](std::string_view window) {
    return CatalogueRow{window, "Label1", TextKind::Caption, 0,
                        {"X = broche non connect\xE9" "e (par d\xE9" "faut, configuration en entr\xE9" "e)"},
                        {"X = not connected (by default, pin is configured as an input)"}};
  };
  return {
    // The steps of ports C, D and E, after step 7.
    {"FormTRISC", "FormTRISC", TextKind::Title, 0, {"Etape 7 bis -> TRISC"}, {"Step 7 bis -> TRISC"}},
    {"FormTRISC", "GroupBox1TRISC", TextKind::Caption, 0, {"Registre TRISC (banque 1)"}, {"TRISC register (bank 1)"}},
    {"FormTRISC", "Button1brochage", TextKind::Caption, 0, {"Brochage"}, {"Pin diagrams"}},
    trisNote("FormTRISC"),
    {"FormTRISC", "PinCaption", TextKind::Caption, 0, {"Broche %1"}, {"%1 pin"}},
    {"FormTRISC", "PinItems", TextKind::Items, 0, kDirectionFrench, kDirectionEnglish},
    {"FormPORTC", "FormPORTC", TextKind::Title, 0, {"Etape 7 bis -> Niveaux des sorties du port C"}, {"Step 7 bis -> Port C outputs levels"}},
    {"FormPORTC", "GroupBoxPORTC", TextKind::Caption, 0, {"Registre PORTC (banque 0)"}, {"PORTC register (bank 0)"}},
    {"FormPORTC", "PinCaption", TextKind::Caption, 0, {"Broche %1"}, {"%1 pin"}},
    {"FormTRISD", "FormTRISD", TextKind::Title, 0, {"Etape 7 ter -> TRISD"}, {"Step 7 ter -> TRISD"}},
    {"FormTRISD", "GroupBox1TRISD", TextKind::Caption, 0, {"Registre TRISD (banque 1)"}, {"TRISD register (bank 1)"}},
    {"FormTRISD", "Button1brochage", TextKind::Caption, 0, {"Brochage"}, {"Pin diagrams"}},
    trisNote("FormTRISD"),
    {"FormTRISD", "PinCaption", TextKind::Caption, 0, {"Broche %1"}, {"%1 pin"}},
    {"FormTRISD", "PinItems", TextKind::Items, 0, kDirectionFrench, kDirectionEnglish},
    {"FormPORTD", "FormPORTD", TextKind::Title, 0, {"Etape 7 ter -> Niveaux des sorties du port D"}, {"Step 7 ter -> Port D outputs levels"}},
    {"FormPORTD", "GroupBoxPORTD", TextKind::Caption, 0, {"Registre PORTD (banque 0)"}, {"PORTD register (bank 0)"}},
    {"FormPORTD", "PinCaption", TextKind::Caption, 0, {"Broche %1"}, {"%1 pin"}},
    {"FormTRISE", "FormTRISE", TextKind::Title, 0, {"Etape 7 quater -> TRISE"}, {"Step 7 quater -> TRISE"}},
    {"FormTRISE", "GroupBox1TRISE", TextKind::Caption, 0, {"Registre TRISE (banque 1), bits 2 \xE0 0"}, {"TRISE register (bank 1), bits 2 to 0"}},
    {"FormTRISE", "Button1brochage", TextKind::Caption, 0, {"Brochage"}, {"Pin diagrams"}},
    trisNote("FormTRISE"),
    {"FormTRISE", "PinCaption", TextKind::Caption, 0, {"Broche %1"}, {"%1 pin"}},
    {"FormTRISE", "PinItems", TextKind::Items, 0, kDirectionFrench, kDirectionEnglish},
    {"FormPORTE", "FormPORTE", TextKind::Title, 0, {"Etape 7 quater -> Niveaux des sorties du port E"}, {"Step 7 quater -> Port E outputs levels"}},
    {"FormPORTE", "GroupBoxPORTE", TextKind::Caption, 0, {"Registre PORTE (banque 0)"}, {"PORTE register (bank 0)"}},
    {"FormPORTE", "PinCaption", TextKind::Caption, 0, {"Broche %1"}, {"%1 pin"}},

    // Step 2's second page where it holds the oscillator alone.
    {"Form2", "TabSheetOscillateurSeul", TextKind::Caption, 0, {"Oscillateur"}, {"Oscillator"}},

    // Port C's pins and what shares them.
    {"Chip", "SharedRc0", TextKind::Caption, 0, {"partag\xE9" "e avec T1OSO/T1CKI du Timer1"}, {"shared with Timer1's T1OSO/T1CKI"}},
    {"Chip", "SharedRc1", TextKind::Caption, 0, {"partag\xE9" "e avec T1OSI du Timer1 et CCP2"}, {"shared with Timer1's T1OSI and CCP2"}},
    {"Chip", "SharedRc2", TextKind::Caption, 0, {"partag\xE9" "e avec CCP1 (capture, comparaison, MLI)"}, {"shared with CCP1 (capture, compare, PWM)"}},
    {"Chip", "SharedRc3", TextKind::Caption, 0, {"partag\xE9" "e avec SCK/SCL du MSSP"}, {"shared with the MSSP's SCK/SCL"}},
    {"Chip", "SharedRc4", TextKind::Caption, 0, {"partag\xE9" "e avec SDI/SDA du MSSP"}, {"shared with the MSSP's SDI/SDA"}},
    {"Chip", "SharedRc5", TextKind::Caption, 0, {"partag\xE9" "e avec SDO du MSSP"}, {"shared with the MSSP's SDO"}},
    {"Chip", "RoleCapture2", TextKind::Caption, 0, {"entr\xE9" "e de capture de CCP2"}, {"CCP2's capture input"}},
    {"Chip", "RoleCompare2", TextKind::Caption, 0, {"sortie de comparaison de CCP2"}, {"CCP2's compare output"}},
    {"Chip", "RolePwm2", TextKind::Caption, 0, {"sortie PWM de CCP2"}, {"CCP2's PWM output"}},
    {"Chip", "RoleAn7", TextKind::Caption, 0, {"entr\xE9" "e analogique AN7"}, {"analog input AN7"}},
    {"Chip", "RoleC1OutOpenDrain", TextKind::Caption, 0,
     {"sortie C1OUT du comparateur 1 (drain ouvert)"},
     {"comparator 1's C1OUT output (open drain)"}},
    {"Chip", "RoleC1VinMinusCis0", TextKind::Caption, 0,
     {"entr\xE9" "e analogique du comparateur 1 (VIN- si CIS = 0)"},
     {"comparator 1's analog input (VIN- when CIS = 0)"}},
    {"Chip", "RoleC2VinMinusCis0", TextKind::Caption, 0,
     {"entr\xE9" "e analogique du comparateur 2 (VIN- si CIS = 0)"},
     {"comparator 2's analog input (VIN- when CIS = 0)"}},

    // The pin view: a pin ADCON1 makes digital.
    {"Chip", "DigitalPcfg", TextKind::Caption, 0,
     {"num\xE9rique : ADCON1 (PCFG) l'\xF4te des entr\xE9" "es analogiques"},
     {"digital: ADCON1 (PCFG) takes it off the analog inputs"}},
    {"Chip", "DigitalAndPcfg", TextKind::Caption, 0,
     {"num\xE9rique : comparateurs arr\xEAt\xE9s (CMCON = 0x07) et ADCON1 (PCFG)"},
     {"digital: comparators off (CMCON = 0x07) and ADCON1 (PCFG)"}},
    {"Chip", "DigitalInModeAndPcfg", TextKind::Caption, 0,
     {"num\xE9rique : inutilis\xE9" "e par ce mode des comparateurs, et ADCON1 (PCFG)"},
     {"digital: unused by this comparator mode, and ADCON1 (PCFG)"}},

    // Step 9's box where the variables fill every bank: %1 the last bank, %2 and %3 the shared block's range.
    {"Chip", "VariableRangeBanks", TextKind::Caption, 0,
     {"Registres d'usage g\xE9" "n\xE9" "ral (banques 0 \xE0 %1, 0x%2-0x%3 communs \xE0 toutes les banques)"},
     {"General Purpose Register (banks 0 to %1, 0x%2-0x%3 shared by all banks)"}},
    // Step 9's box: the blocks of banks 1 to 3 (as "Bank0Range").
    {"Chip", "Bank1Range", TextKind::Caption, 0, {"0x%1-0x%2 en banque 1"}, {"0x%1-0x%2 in bank 1"}},
    {"Chip", "Bank2Range", TextKind::Caption, 0, {"0x%1-0x%2 en banque 2"}, {"0x%1-0x%2 in bank 2"}},
    {"Chip", "Bank3Range", TextKind::Caption, 0, {"0x%1-0x%2 en banque 3"}, {"0x%1-0x%2 in bank 3"}},

    // The source.
    {"Source", "PcfgDigital", TextKind::Caption, 0,
     {"PCFG = %1 : toutes les broches ANn num\xE9riques (analogiques apr\xE8s la mise sous tension)"},
     {"PCFG = %1: every ANn pin digital (analog after power-on)"}},
    {"Source", "PcfgAnalog", TextKind::Caption, 0,
     {"PCFG = %1 : %2 analogiques, VREF = %3 ; les autres broches num\xE9riques"},
     {"PCFG = %1: %2 analog, VREF = %3; the other pins digital"}},
    {"Source", "PclathTempShared", TextKind::Caption, 0,
     {"registre commun : PCLATH pendant une interruption, hors des variables de l'\xE9" "tape 9"},
     {"shared register: PCLATH during an interrupt, apart from the variables of step 9"}},
    {"Source", "Bank1Block", TextKind::Caption, 0, {"registres de la banque 1"}, {"bank 1 registers"}},
    {"Source", "Bank2Block", TextKind::Caption, 0, {"registres de la banque 2"}, {"bank 2 registers"}},
    {"Source", "Bank3Block", TextKind::Caption, 0, {"registres de la banque 3"}, {"bank 3 registers"}},
    {"Source", "ClearsPspif", TextKind::Caption, 0,
     {"%1 : lecture ou \xE9" "criture du port parall\xE8le esclave, \xE0 effacer par bcf PIR1,PSPIF"},
     {"%1: parallel slave port read or written, clear it with bcf PIR1,PSPIF"}},
    {"Source", "ClearsSspif", TextKind::Caption, 0,
     {"%1 : transfert du MSSP termin\xE9, \xE0 effacer par bcf PIR1,SSPIF"},
     {"%1: MSSP transfer done, clear it with bcf PIR1,SSPIF"}},
    {"Source", "ClearsBclif", TextKind::Caption, 0,
     {"%1 : collision sur le bus I2C, \xE0 effacer par bcf PIR2,BCLIF"},
     {"%1: I2C bus collision, clear it with bcf PIR2,BCLIF"}},
    {"Source", "ClearsCcp2if", TextKind::Caption, 0,
     {"%1 : capture ou comparaison de CCP2, \xE0 effacer par bcf PIR2,CCP2IF"},
     {"%1: CCP2 capture or compare, clear it with bcf PIR2,CCP2IF"}},
  };
}

// clang-format on

}  // namespace tavrune
