#include "catalogue/f87f88texts.h"

namespace tavrune {

// clang-format off
std::vector<CatalogueRow> f87f88Table() {
  return {
    // Window "Chip": the pins of the 16F87 and 16F88.
    {"Chip", "TakenByDebug", TextKind::Caption, 0,
     {"broche du d\xE9" "bogueur in-circuit (DEBUG = ON)"},
     {"in-circuit debugger pin (DEBUG = ON)"}},
    {"Chip", "SharedCcp1Rb0", TextKind::Caption, 0,
     {"partag\xE9" "e avec CCP1 si CCPMX = RB0"},
     {"shared with CCP1 when CCPMX = RB0"}},
    {"Chip", "SharedCcp1Rb3", TextKind::Caption, 0,
     {"partag\xE9" "e avec CCP1 si CCPMX = RB3 et PGM si LVP = ON"},
     {"shared with CCP1 when CCPMX = RB3 and PGM when LVP = ON"}},
    {"Chip", "SharedSdi", TextKind::Caption, 0,
     {"partag\xE9" "e avec SDI/SDA du SSP"},
     {"shared with the SSP's SDI/SDA"}},
    {"Chip", "SharedSck", TextKind::Caption, 0,
     {"partag\xE9" "e avec SCK/SCL du SSP"},
     {"shared with the SSP's SCK/SCL"}},
    {"Chip", "SharedRx88", TextKind::Caption, 0,
     {"partag\xE9" "e avec RX/DT de l'USART et SDO du SSP"},
     {"shared with the USART's RX/DT and the SSP's SDO"}},
    {"Chip", "SharedTx88", TextKind::Caption, 0,
     {"partag\xE9" "e avec TX/CK de l'USART et SS du SSP"},
     {"shared with the USART's TX/CK and the SSP's SS"}},
    {"Chip", "RoleCvrefOut", TextKind::Caption, 0, {"sortie de CVREF"}, {"CVREF output"}},
    {"Chip", "RoleVrefPlus", TextKind::Caption, 0,
     {"r\xE9" "f\xE9" "rence VREF+ du convertisseur A/N"},
     {"the ADC's VREF+ reference"}},
    {"Chip", "RoleVrefMinus", TextKind::Caption, 0,
     {"r\xE9" "f\xE9" "rence VREF- du convertisseur A/N"},
     {"the ADC's VREF- reference"}},
    {"Chip", "RoleAn0", TextKind::Caption, 0, {"entr\xE9" "e analogique AN0"}, {"analog input AN0"}},
    {"Chip", "RoleAn1", TextKind::Caption, 0, {"entr\xE9" "e analogique AN1"}, {"analog input AN1"}},
    {"Chip", "RoleAn2", TextKind::Caption, 0, {"entr\xE9" "e analogique AN2"}, {"analog input AN2"}},
    {"Chip", "RoleAn3", TextKind::Caption, 0, {"entr\xE9" "e analogique AN3"}, {"analog input AN3"}},
    {"Chip", "RoleAn4", TextKind::Caption, 0, {"entr\xE9" "e analogique AN4"}, {"analog input AN4"}},
    {"Chip", "RoleAn5", TextKind::Caption, 0, {"entr\xE9" "e analogique AN5"}, {"analog input AN5"}},
    {"Chip", "RoleAn6", TextKind::Caption, 0, {"entr\xE9" "e analogique AN6"}, {"analog input AN6"}},
    {"Chip", "DigitalAnsel", TextKind::Caption, 0,
     {"num\xE9rique : ANSEL = 0"},
     {"digital: ANSEL = 0"}},
    // The chip switch question: the peripherals only these chips have.
    {"ChipSwitch", "PeripheralCVREF", TextKind::Caption, 0,
     {"la r\xE9" "f\xE9" "rence de tension CVREF"},
     {"the CVREF voltage reference"}},
    {"ChipSwitch", "PeripheralADC", TextKind::Caption, 0,
     {"le convertisseur analogique-num\xE9rique"},
     {"the analog-to-digital converter"}},
    // Window "Source": the comments of the generated source.
    {"Source", "ConfigCCPMX", TextKind::Caption, 0, {"broche de CCP1"}, {"CCP1 pin"}},
    {"Source", "ConfigDEBUG", TextKind::Caption, 0, {"d\xE9" "bogueur in-circuit"}, {"in-circuit debugger"}},
    {"Source", "ConfigWRT", TextKind::Caption, 0,
     {"protection en \xE9" "criture de la m\xE9moire programme"},
     {"program memory write protect"}},
    {"Source", "ConfigIESO", TextKind::Caption, 0,
     {"basculement oscillateur interne/externe"},
     {"internal/external switchover"}},
    {"Source", "ConfigFCMEN", TextKind::Caption, 0,
     {"surveillance de l'horloge"},
     {"fail-safe clock monitor"}},
    {"Source", "ClearsCmif2", TextKind::Caption, 0,
     {"%1 : sortie d'un comparateur chang\xE9" "e, lire CMCON puis bcf PIR2,CMIF"},
     {"%1: a comparator output changed, read CMCON then bcf PIR2,CMIF"}},
    {"Source", "ClearsEeif2", TextKind::Caption, 0,
     {"%1 : \xE9" "criture en EEPROM termin\xE9" "e, \xE0 effacer par bcf PIR2,EEIF"},
     {"%1: EEPROM write done, clear it with bcf PIR2,EEIF"}},
    {"Source", "ClearsAdif", TextKind::Caption, 0,
     {"%1 : conversion A/N termin\xE9" "e, \xE0 effacer par bcf PIR1,ADIF"},
     {"%1: A/D conversion done, clear it with bcf PIR1,ADIF"}},
  };
}
// clang-format on

}  // namespace tavrune
