#include "catalogue/owntexts.h"

namespace tavrune {

namespace {

// clang-format off

// Step 1's own items: the pin view and the source preview in the menu,
// the chip of the project, the recent projects.
std::vector<CatalogueRow> form1Rows() {
  return {
    {"Form1", "VuedesBroches1", TextKind::Caption, 0, {"Vue des broches"}, {"Pin view"}},
    {"Form1", "ApercuduSource1", TextKind::Caption, 0, {"Aper\xE7u du source"}, {"Source preview"}},

    // The chip of the project, in step 1's free space.
    {"Form1", "LabelMicro", TextKind::Caption, 0, {"Microcontr\xF4" "leur :"}, {"Microcontroller :"}},

    // Recent projects in the Project menu.
    {"Form1", "ProjetsRecents1", TextKind::Caption, 0, {"Projets r\xE9" "cents"}, {"Recent projects"}},
    {"Form1", "EffacerListe1", TextKind::Caption, 0, {"Effacer la liste"}, {"Clear the list"}},
  };
}

// Window "ChipSwitch": the question before the project moves to another
// chip and loses something.
std::vector<CatalogueRow> chipSwitchRows() {
  return {
    // The question before the project moves to another chip and loses
    // something: %1 the new chip; each line says what is lost and why.
    {"ChipSwitch", "Head", TextKind::Caption, 0,
     {"Passer au PIC %1 effacera :"},
     {"Switching to the PIC %1 will clear:"}},
    {"ChipSwitch", "Field", TextKind::Caption, 0, {"- %1 (absent du PIC %2)"}, {"- %1 (the PIC %2 has none)"}},
    {"ChipSwitch", "Oscillator", TextKind::Caption, 0,
     {"- OSC = %1 (mode absent du PIC %2)"},
     {"- OSC = %1 (a mode the PIC %2 lacks)"}},
    {"ChipSwitch", "Variables", TextKind::Caption, 0,
     {"- les variables %1 \xE0 %2 (le PIC %3 en a %4)"},
     {"- variables %1 to %2 (the PIC %3 holds %4)"}},
    {"ChipSwitch", "Eeprom", TextKind::Caption, 0,
     {"- les octets de l'EEPROM 0x%1 \xE0 0x%2 (le PIC %3 en a %4)"},
     {"- EEPROM bytes 0x%1 to 0x%2 (the PIC %3 has %4)"}},
    {"ChipSwitch", "Tail", TextKind::Caption, 0,
     {"Changer de microcontr\xF4" "leur ?"},
     {"Change the microcontroller ?"}},

    // The chip switch question: a peripheral set up that the chip lacks.
    {"ChipSwitch", "Peripheral", TextKind::Caption, 0, {"- %1 (absent du PIC %2)"}, {"- %1 (the PIC %2 has none)"}},

    // A pin chosen here that the other chip's fuse or peripheral takes.
    {"ChipSwitch", "TakenPin", TextKind::Caption, 0, {"- %1 (pris par %2 sur le PIC %3)"}, {"- %1 (taken by %2 on the PIC %3)"}},
    {"ChipSwitch", "PeripheralComparators", TextKind::Caption, 0, {"les comparateurs"}, {"the comparators"}},
    {"ChipSwitch", "PeripheralVREF", TextKind::Caption, 0,
     {"la r\xE9" "f\xE9" "rence de tension VREF"},
     {"the VREF voltage reference"}},
    {"ChipSwitch", "PeripheralUSART", TextKind::Caption, 0, {"l'USART"}, {"the USART"}},
    {"ChipSwitch", "PeripheralTimer1", TextKind::Caption, 0, {"le Timer1"}, {"Timer1"}},
    {"ChipSwitch", "PeripheralTimer2", TextKind::Caption, 0, {"le Timer2"}, {"Timer2"}},
    {"ChipSwitch", "PeripheralCCP1", TextKind::Caption, 0, {"le module CCP1"}, {"the CCP1 module"}},
  };
}

// The pin view.
std::vector<CatalogueRow> pinViewRows() {
  return {
    {"FormPinView", "FormPinView", TextKind::Title, 0, {"Vue des broches"}, {"Pin view"}},
    {"FormPinView", "ButtonSavePicture", TextKind::Caption, 0,
     {"Enregistrer l'image\x85"},
     {"Save picture\x85"}},
    {"FormPinView", "PinPicture", TextKind::Caption, 0,
     {"Bo\xEEtier DIP 18 broches du PIC 16F84A"},
     {"PIC 16F84A 18-pin DIP package"}},
    {"FormPinView", "PinPictureDescription", TextKind::Caption, 0,
     {"Le tableau des broches, sous l'image, donne les m\xEAmes informations broche par broche."},
     {"The pin table below the picture gives the same facts pin by pin."}},
    {"FormPinView", "TablePins", TextKind::Caption, 0, {"Tableau des broches"}, {"Pin table"}},
    {"FormPinView", "TablePins", TextKind::Header, 0, {"Broche"}, {"Pin"}},
    {"FormPinView", "TablePins", TextKind::Header, 1, {"Nom"}, {"Name"}},
    {"FormPinView", "TablePins", TextKind::Header, 2, {"Direction"}, {"Direction"}},
    {"FormPinView", "TablePins", TextKind::Header, 3, {"Niveau"}, {"Level"}},
    {"FormPinView", "TablePins", TextKind::Header, 4, {"Fonction"}, {"Function"}},
    {"FormPinView", "FilterSvg", TextKind::Caption, 0, {"Image SVG (*.svg)"}, {"SVG picture (*.svg)"}},
    {"FormPinView", "FilterPng", TextKind::Caption, 0, {"Image PNG (*.png)"}, {"PNG picture (*.png)"}},
  };
}

// Window "Pinout": the words BuildPinout puts together into the function
// of each pin.
std::vector<CatalogueRow> pinoutRows() {
  return {
    // Directions and levels of a port pin.
    // The pin view's picture when it scrolls because the screen is too small for it.
    {"Pinout", "ScrollPicture", TextKind::Caption, 0,
     {"Image des broches, \xE0 faire d\xE9" "filer"},
     {"Pin picture, scrollable"}},
    {"Pinout", "Output", TextKind::Caption, 0, {"sortie"}, {"output"}},
    {"Pinout", "Input", TextKind::Caption, 0, {"entr\xE9" "e"}, {"input"}},
    {"Pinout", "Unconnected", TextKind::Caption, 0,
     {"entr\xE9" "e (non connect\xE9" "e)"},
     {"input (not connected)"}},
    {"Pinout", "DirectionNotSet", TextKind::Caption, 0, {"non choisie"}, {"not chosen"}},
    {"Pinout", "LevelLow", TextKind::Caption, 0, {"0 (L)"}, {"0 (L)"}},
    {"Pinout", "LevelHigh", TextKind::Caption, 0, {"1 (H)"}, {"1 (H)"}},
    {"Pinout", "LevelNotSet", TextKind::Caption, 0, {"non choisi"}, {"not chosen"}},

    // In the picture's words beside an output whose level is not chosen.
    {"Pinout", "LevelNotSetBeside", TextKind::Caption, 0, {"niveau non choisi"}, {"level not chosen"}},

    // Two phrases said of one pin, in a list: French typography puts a blank
    // before the semicolon, English none.
    {"Pinout", "Joined", TextKind::Caption, 0, {"%1 ; %2"}, {"%1; %2"}},

    // An oscillator mode and what it makes of the pin: a blank before the
    // colon in French only.
    {"Pinout", "OscRole", TextKind::Caption, 0, {"%1 : %2"}, {"%1: %2"}},

    // What the project makes of a pin.
    {"Pinout", "PullUp", TextKind::Caption, 0,
     {"r\xE9" "sistance de pull-up activ\xE9" "e"},
     {"pull-up enabled"}},
    {"Pinout", "IntFalling", TextKind::Caption, 0,
     {"interruption externe INT sur front descendant"},
     {"external interrupt INT on falling edge"}},
    {"Pinout", "IntRising", TextKind::Caption, 0,
     {"interruption externe INT sur front montant"},
     {"external interrupt INT on rising edge"}},
    {"Pinout", "IntNoEdge", TextKind::Caption, 0,
     {"interruption externe INT (front non choisi)"},
     {"external interrupt INT (edge not chosen)"}},
    {"Pinout", "ChangeInterrupt", TextKind::Caption, 0,
     {"interruption sur changement d'\xE9tat (RBIE)"},
     {"interrupt on change (RBIE)"}},
    {"Pinout", "T0ckiRising", TextKind::Caption, 0,
     {"horloge du Timer0, active sur front montant"},
     {"Timer0 clock input, rising edge"}},
    {"Pinout", "T0ckiFalling", TextKind::Caption, 0,
     {"horloge du Timer0, active sur front descendant"},
     {"Timer0 clock input, falling edge"}},
    {"Pinout", "T0ckiNoEdge", TextKind::Caption, 0,
     {"horloge du Timer0 (front non choisi)"},
     {"Timer0 clock input (edge not chosen)"}},
    {"Pinout", "Timer0Rate", TextKind::Caption, 0, {"prescaler du Timer0 = 1:"}, {"Timer0 rate = 1:"}},
    {"Pinout", "Timer0NoPrescaler", TextKind::Caption, 0,
     {"Timer0 sans prescaler (1:1)"},
     {"Timer0 rate = 1:1"}},
    {"Pinout", "OpenDrain", TextKind::Caption, 0, {"sortie \xE0 drain ouvert"}, {"open-drain output"}},
    {"Pinout", "OscRC", TextKind::Caption, 0, {"oscillateur RC"}, {"RC oscillator"}},
    {"Pinout", "OscHS", TextKind::Caption, 0, {"oscillateur HS (> 4 MHz)"}, {"HS oscillator (> 4 MHz)"}},
    {"Pinout", "OscXT", TextKind::Caption, 0, {"oscillateur XT (< 4 MHz)"}, {"XT oscillator (< 4 MHz)"}},
    {"Pinout", "OscLP", TextKind::Caption, 0, {"oscillateur LP (< 200 kHz)"}, {"LP oscillator (< 200 kHz)"}},
    {"Pinout", "OscNotSet", TextKind::Caption, 0, {"oscillateur non choisi"}, {"oscillator not chosen"}},
    {"Pinout", "RcOsc1", TextKind::Caption, 0,
     {"r\xE9" "sistance et condensateur"},
     {"resistor and capacitor"}},
    {"Pinout", "RcOsc2", TextKind::Caption, 0,
     {"sortie CLKOUT = f OSC1 / 4"},
     {"CLKOUT output = f OSC1 / 4"}},
    {"Pinout", "CrystalOsc1", TextKind::Caption, 0,
     {"quartz ou r\xE9" "sonateur, ou horloge externe"},
     {"crystal or resonator, or external clock"}},
    {"Pinout", "CrystalOsc2", TextKind::Caption, 0, {"quartz ou r\xE9" "sonateur"}, {"crystal or resonator"}},
    {"Pinout", "LpOsc1", TextKind::Caption, 0, {"quartz ou horloge externe"}, {"crystal or external clock"}},
    {"Pinout", "LpOsc2", TextKind::Caption, 0, {"quartz"}, {"crystal"}},
    {"Pinout", "Mclr", TextKind::Caption, 0,
     {"reset, actif au niveau bas (reli\xE9 \xE0 VDD pour que le programme tourne)"},
     {"reset, active low (tied to VDD for the program to run)"}},
    {"Pinout", "Vss", TextKind::Caption, 0, {"masse (0 V)"}, {"ground (0 V)"}},
    {"Pinout", "Vdd", TextKind::Caption, 0, {"alimentation (%1 \xE0 %2 V)"}, {"supply (%1 to %2 V)"}},
    {"Pinout", "PeripheralInterrupt", TextKind::Caption, 0, {"interruption %1 autoris\xE9" "e"}, {"%1 interrupt enabled"}},
    {"Pinout", "PeieOff", TextKind::Caption, 0, {"sans effet : PEIE d\xE9" "sactiv\xE9"}, {"no effect: PEIE disabled"}},
    {"Pinout", "GiePeieOff", TextKind::Caption, 0,
     {"sans effet : GIE et PEIE d\xE9" "sactiv\xE9" "s"},
     {"no effect: GIE and PEIE disabled"}},
    {"Pinout", "GieOff", TextKind::Caption, 0,
     {"sans effet : GIE d\xE9" "sactiv\xE9"},
     {"no effect: GIE disabled"}},
  };
}

// Window "ReservedName": why a variable's name is refused.
std::vector<CatalogueRow> reservedNameRows() {
  return {
    // A variable's name that the assembler takes for something else: the
    // message of step 9, the reason of each kind (%1 the chip, "16F84A") and
    // the line of step 11 that names the variable (%1 its row, %2 its name,
    // %3 the reason).
    {"ReservedName", "Message", TextKind::Caption, 0,
     {"Nom r\xE9" "serv\xE9" " par l'assembleur !"},
     {"Name reserved by the assembler !"}},
    {"ReservedName", "Reason", TextKind::Caption, 0, {"%1 : %2"}, {"%1: %2"}},
    {"ReservedName", "Register", TextKind::Caption, 0, {"registre du PIC %1"}, {"a register of the PIC %1"}},
    {"ReservedName", "Bit", TextKind::Caption, 0,
     {"bit d'un registre du PIC %1"},
     {"a bit of a register of the PIC %1"}},
    {"ReservedName", "Configuration", TextKind::Caption, 0,
     {"symbole de configuration du PIC %1"},
     {"a configuration symbol of the PIC %1"}},
    {"ReservedName", "Destination", TextKind::Caption, 0,
     {"destination d'une instruction (W ou F)"},
     {"the destination of an instruction (W or F)"}},
    {"ReservedName", "ProcessorSymbol", TextKind::Caption, 0,
     {"symbole que l'assembleur d\xE9" "finit pour le PIC %1"},
     {"the symbol the assembler defines for the PIC %1"}},
    {"ReservedName", "Instruction", TextKind::Caption, 0, {"instruction"}, {"an instruction"}},
    {"ReservedName", "Directive", TextKind::Caption, 0, {"directive de l'assembleur"}, {"an assembler directive"}},
    {"ReservedName", "Operator", TextKind::Caption, 0, {"op\xE9" "rateur de l'assembleur"}, {"an assembler operator"}},
    {"ReservedName", "Label", TextKind::Caption, 0,
     {"\xE9" "tiquette du code g\xE9" "n\xE9" "r\xE9"},
     {"a label of the generated source"}},
    {"ReservedName", "Macro", TextKind::Caption, 0,
     {"macro du code g\xE9" "n\xE9" "r\xE9"},
     {"a macro of the generated source"}},
    {"ReservedName", "Variable", TextKind::Caption, 0,
     {"Variable %1 (%2) : nom r\xE9" "serv\xE9" " par l'assembleur, %3"},
     {"Variable %1 (%2): name reserved by the assembler, %3"}},
  };
}

// Window "Missing": what a project misses or its peripherals cannot do.
std::vector<CatalogueRow> missingRows() {
  return {
    // What the completeness check names as missing: the identity texts, a
    // level (%1 the field), a preset variable (%1 its name), a table cell
    // (%1 the row or address; a reserved name adds %2 the name, %3 why).
    // The English ones are what tavrune-asm prints.
    {"Missing", "ProjectName", TextKind::Caption, 0, {"nom du projet"}, {"ProjectName"}},
    {"Missing", "Author", TextKind::Caption, 0, {"auteur"}, {"Author"}},
    {"Missing", "Date", TextKind::Caption, 0, {"date"}, {"Date"}},
    {"Missing", "Level", TextKind::Caption, 0, {"niveau de %1"}, {"%1 level"}},
    {"Missing", "Preset", TextKind::Caption, 0, {"variable %1"}, {"variable %1"}},
    {"Missing", "VariableName", TextKind::Caption, 0, {"nom de la variable %1"}, {"variable %1 name"}},
    {"Missing", "ReservedName", TextKind::Caption, 0,
     {"nom de la variable %1 %2 : r\xE9" "serv\xE9" " par l'assembleur (%3)"},
     {"variable %1 name %2: reserved by the assembler (%3)"}},
    {"Missing", "VariableValue", TextKind::Caption, 0, {"valeur de la variable %1"}, {"variable %1 value"}},
    {"Missing", "EepromValue", TextKind::Caption, 0,
     {"valeur de l'EEPROM \xE0 l'adresse %1"},
     {"EEPROM address %1 value"}},

    // What the peripherals cannot do together: the frequency a rate needs, a
    // rate (%1) beyond 5 % at a frequency (%2 Hz), capture or compare without
    // a suitable Timer1, a pin (%2) that a peripheral (%1) wants while another
    // holder (%3) has it; a peripheral by its name in %1 and %3.
    {"Missing", "Frequency", TextKind::Caption, 0,
     {"fr\xE9" "quence (pour le d\xE9" "bit de l'USART)"},
     {"Frequency (for the USART's baud rate)"}},
    {"Missing", "BaudRate", TextKind::Caption, 0,
     {"d\xE9" "bit %1 bauds : aucun SPBRG \xE0 5 % pr\xE8" "s \xE0 %2 Hz"},
     {"Baud rate %1: no SPBRG within 5 % at %2 Hz"}},
    {"Missing", "ComparatorsWithoutVref", TextKind::Caption, 0,
     {"mode 010 des comparateurs : il compare \xE0 la r\xE9" "f\xE9rence interne, que %1 laisse arr\xEA" "t\xE9" "e"},
     {"comparator mode 010: it compares with the internal reference, which %1 leaves off"}},
    {"Missing", "PinTaken", TextKind::Caption, 0,
     {"%1 : la broche %2 est d\xE9" "j\xE0 prise (%3)"},
     {"%1: %2 is taken by %3"}},
    {"Missing", "Comparators", TextKind::Caption, 0, {"comparateurs"}, {"Comparators"}},
    {"Missing", "VREF", TextKind::Caption, 0, {"VREF"}, {"VREF"}},
    {"Missing", "USART", TextKind::Caption, 0, {"USART"}, {"USART"}},
    {"Missing", "Timer1", TextKind::Caption, 0, {"Timer1"}, {"Timer1"}},
    {"Missing", "Timer2", TextKind::Caption, 0, {"Timer2"}, {"Timer2"}},
    {"Missing", "CCP1", TextKind::Caption, 0, {"CCP1"}, {"CCP1"}},
  };
}

// The source preview.
std::vector<CatalogueRow> sourcePreviewRows() {
  return {
    // The source preview: the text the generate command would write now,
    // its find bar, the line on an incomplete project (the missing entries
    // follow it) and the state line (%1 the lines the last change altered).
    {"FormSourcePreview", "FormSourcePreview", TextKind::Title, 0,
     {"Aper\xE7u du source"},
     {"Source preview"}},
    {"FormSourcePreview", "SourceText", TextKind::Caption, 0, {"Texte du source"}, {"Source text"}},
    {"FormSourcePreview", "LabelFind", TextKind::Caption, 0, {"Rechercher :"}, {"Find:"}},
    {"FormSourcePreview", "ButtonFindNext", TextKind::Caption, 0, {"Suivant"}, {"Next"}},
    {"FormSourcePreview", "ButtonFindPrevious", TextKind::Caption, 0, {"Pr\xE9" "c\xE9" "dent"}, {"Previous"}},
    {"FormSourcePreview", "NotFound", TextKind::Caption, 0, {"Texte introuvable"}, {"Text not found"}},
    {"FormSourcePreview", "Incomplete", TextKind::Caption, 0, {"Projet incomplet :"}, {"Incomplete project:"}},
    {"FormSourcePreview", "ChangedOne", TextKind::Caption, 0, {"%1 ligne modifi\xE9" "e"}, {"%1 line changed"}},
    {"FormSourcePreview", "ChangedMany", TextKind::Caption, 0,
     {"%1 lignes modifi\xE9" "es"},
     {"%1 lines changed"}},
  };
}

// Window "Chip": what the family and later chips say of their pins, fuses
// and registers, in the windows and the pin view.
std::vector<CatalogueRow> chipRows() {
  return {
    // The 16F627A, 16F628A and 16F648A. Window "Chip": why a fuse takes a
    // pin (the disabled pin's tooltip, the source's comment, the pin view),
    // and the pins a peripheral shares. Window "Source": the comment lines
    // of the generated source that the 16F84A's source does not have.
    {"Chip", "TakenByMclr", TextKind::Caption, 0,
     {"broche de reset MCLR (MCLRE = ON)"},
     {"MCLR reset pin (MCLRE = ON)"}},
    {"Chip", "TakenByCrystal", TextKind::Caption, 0,
     {"broche de l'oscillateur \xE0 quartz (OSC)"},
     {"crystal oscillator pin (OSC)"}},
    {"Chip", "TakenByClkout", TextKind::Caption, 0,
     {"sortie CLKOUT de l'oscillateur (OSC)"},
     {"oscillator's CLKOUT output (OSC)"}},
    {"Chip", "TakenByClockIn", TextKind::Caption, 0,
     {"entr\xE9" "e de l'horloge externe (OSC = EC)"},
     {"external clock input (OSC = EC)"}},
    {"Chip", "TakenByRc", TextKind::Caption, 0,
     {"r\xE9" "sistance et condensateur de l'oscillateur RC (OSC)"},
     {"RC oscillator's resistor and capacitor (OSC)"}},
    {"Chip", "TakenByPgm", TextKind::Caption, 0,
     {"broche PGM de la programmation basse tension (LVP = ON)"},
     {"PGM pin of low-voltage programming (LVP = ON)"}},
    {"Chip", "Digital", TextKind::Caption, 0,
     {"num\xE9rique : comparateurs arr\xEAt\xE9s (CMCON = 0x07)"},
     {"digital: comparators off (CMCON = 0x07)"}},
    {"Chip", "InputOnly", TextKind::Caption, 0,
     {"entr\xE9" "e seulement : RA5 ne peut pas \xEAtre une sortie"},
     {"input only: RA5 cannot be an output"}},
    {"Chip", "OpenDrain", TextKind::Caption, 0,
     {"RA4 en sortie est \xE0 drain ouvert : le niveau 1 demande une r\xE9sistance de tirage vers VDD."},
     {"RA4 as an output is open drain: level 1 needs a pull-up resistor to VDD."}},

    // Step 9's box names the chip's variable registers where they are not
    // the 16F84A's (%1: the blocks, joined by ", "; %1 and %2 of a block: its
    // first and last address).
    {"Chip", "VariableRange", TextKind::Caption, 0,
     {"Registres d'usage g\xE9" "n\xE9" "ral (%1)"},
     {"General Purpose Register (%1)"}},
    {"Chip", "Bank0Range", TextKind::Caption, 0, {"0x%1-0x%2 en banque 0"}, {"0x%1-0x%2 in bank 0"}},
    {"Chip", "SharedRange", TextKind::Caption, 0,
     {"0x%1-0x%2 communs \xE0 toutes les banques"},
     {"0x%1-0x%2 shared by all banks"}},
    {"Chip", "SharedRx", TextKind::Caption, 0,
     {"partag\xE9" "e avec RX/DT de l'USART"},
     {"shared with the USART's RX/DT"}},
    {"Chip", "SharedTx", TextKind::Caption, 0,
     {"partag\xE9" "e avec TX/CK de l'USART"},
     {"shared with the USART's TX/CK"}},
    {"Chip", "SharedCcp1", TextKind::Caption, 0,
     {"partag\xE9" "e avec CCP1 (capture, comparaison, MLI)"},
     {"shared with CCP1 (capture, compare, PWM)"}},
    {"Chip", "SharedT1oso", TextKind::Caption, 0,
     {"partag\xE9" "e avec T1OSO/T1CKI du Timer1 et PGC de la programmation"},
     {"shared with Timer1's T1OSO/T1CKI and programming's PGC"}},
    {"Chip", "SharedT1osi", TextKind::Caption, 0,
     {"partag\xE9" "e avec T1OSI du Timer1 et PGD de la programmation"},
     {"shared with Timer1's T1OSI and programming's PGD"}},

    // The peripherals of the family. Window "Chip": what a pin a peripheral
    // takes is for (the pin view; "ClaimReason" makes the tooltip of steps 4
    // to 7 from the pin, %1, and that role, %2).
    {"Chip", "ClaimReason", TextKind::Caption, 0, {"%1 : %2"}, {"%1: %2"}},
    {"Chip", "RoleUsartRx", TextKind::Caption, 0, {"RX de l'USART"}, {"the USART's RX"}},
    {"Chip", "RoleUsartTx", TextKind::Caption, 0, {"TX de l'USART"}, {"the USART's TX"}},
    {"Chip", "RoleUsartDt", TextKind::Caption, 0,
     {"DT (donn\xE9" "es) de l'USART synchrone"},
     {"the synchronous USART's DT (data)"}},
    {"Chip", "RoleUsartCk", TextKind::Caption, 0,
     {"CK (horloge) de l'USART synchrone"},
     {"the synchronous USART's CK (clock)"}},
    {"Chip", "RoleT1cki", TextKind::Caption, 0,
     {"entr\xE9" "e d'horloge T1CKI du Timer1"},
     {"Timer1's T1CKI clock input"}},
    {"Chip", "RoleT1oso", TextKind::Caption, 0, {"quartz du Timer1 (T1OSO)"}, {"Timer1's crystal (T1OSO)"}},
    {"Chip", "RoleT1osi", TextKind::Caption, 0, {"quartz du Timer1 (T1OSI)"}, {"Timer1's crystal (T1OSI)"}},
    {"Chip", "RoleCapture", TextKind::Caption, 0, {"entr\xE9" "e de capture de CCP1"}, {"CCP1's capture input"}},
    {"Chip", "RoleCompare", TextKind::Caption, 0, {"sortie de comparaison de CCP1"}, {"CCP1's compare output"}},
    {"Chip", "RolePwm", TextKind::Caption, 0, {"sortie PWM de CCP1"}, {"CCP1's PWM output"}},
    {"Chip", "RoleAnalogReset", TextKind::Caption, 0,
     {"entr\xE9" "e analogique, comparateurs en reset (CM = 000)"},
     {"analog input, comparators in reset (CM = 000)"}},
    {"Chip", "RoleC1VinMinus", TextKind::Caption, 0,
     {"entr\xE9" "e analogique du comparateur 1 (VIN-)"},
     {"comparator 1's analog input (VIN-)"}},
    {"Chip", "RoleC1VinMinusCis", TextKind::Caption, 0,
     {"entr\xE9" "e analogique du comparateur 1 (VIN- si CIS = 1)"},
     {"comparator 1's analog input (VIN- when CIS = 1)"}},
    {"Chip", "RoleC1VinPlus", TextKind::Caption, 0,
     {"entr\xE9" "e analogique du comparateur 1 (VIN+)"},
     {"comparator 1's analog input (VIN+)"}},
    {"Chip", "RoleC2VinMinus", TextKind::Caption, 0,
     {"entr\xE9" "e analogique du comparateur 2 (VIN-)"},
     {"comparator 2's analog input (VIN-)"}},
    {"Chip", "RoleC2VinMinusCis", TextKind::Caption, 0,
     {"entr\xE9" "e analogique du comparateur 2 (VIN- si CIS = 1)"},
     {"comparator 2's analog input (VIN- when CIS = 1)"}},
    {"Chip", "RoleC2VinPlus", TextKind::Caption, 0,
     {"entr\xE9" "e analogique du comparateur 2 (VIN+)"},
     {"comparator 2's analog input (VIN+)"}},
    {"Chip", "RoleBothVinPlus", TextKind::Caption, 0,
     {"entr\xE9" "e analogique commune des comparateurs 1 et 2 (VIN+)"},
     {"analog input shared by comparators 1 and 2 (VIN+)"}},
    {"Chip", "RoleC1Out", TextKind::Caption, 0, {"sortie C1OUT du comparateur 1"}, {"comparator 1's C1OUT output"}},
    {"Chip", "RoleC2Out", TextKind::Caption, 0,
     {"sortie C2OUT du comparateur 2 (drain ouvert)"},
     {"comparator 2's C2OUT output (open drain)"}},
    {"Chip", "RoleC2OutPushPull", TextKind::Caption, 0, {"sortie C2OUT du comparateur 2"}, {"comparator 2's C2OUT output"}},
    {"Chip", "RoleVrefOut", TextKind::Caption, 0, {"sortie de VREF"}, {"VREF output"}},

    // A comparator input a mode leaves free, and what else the pin view says
    // of a pin a peripheral takes: a PIE1 interrupt enabled (%1 its bit) and
    // why it has no effect.
    {"Chip", "DigitalInMode", TextKind::Caption, 0,
     {"num\xE9" "rique : inutilis\xE9" "e par ce mode des comparateurs"},
     {"digital: unused by this comparator mode"}},
  };
}

// Step 2's lists of the oscillator modes of the later chips.
std::vector<CatalogueRow> form2Rows() {
  return {
    // Step 2: the eight oscillator modes of the family, the 16F84A's four
    // first, in two columns (RA6 and RA7 as I/O where nothing is said).
    {"Form2", "RadioGroup1OSCFamily", TextKind::Items, 0,
     {"RC, CLKOUT sur RA6", "HS (quartz > 4 MHz)", "XT (quartz < 4 MHz)", "LP (quartz < 200 kHz)",
      "EC (horloge sur RA7)", "INTOSC 4 MHz", "INTOSC, CLKOUT sur RA6", "RC, RA6 en E/S"},
     {"RC, CLKOUT on RA6", "HS (crystal > 4 MHz)", "XT (crystal < 4 MHz)", "LP (crystal < 200 kHz)",
      "EC (clock on RA7)", "INTOSC 4 MHz", "INTOSC, CLKOUT on RA6", "RC, RA6 as I/O"}},

    // Step 2 of a chip whose OSCCON sets the internal oscillator's speed
    // (the 16F87, 16F88): the modes by their header's names, the speed, and
    // the two pages that share the box.
    {"Form2", "RadioGroup1OSCNamed", TextKind::Items, 0,
     {"EXTRC_CLKOUT (RC, CLKO sur RA6)", "HS_OSC (quartz > 4 MHz)", "XT_OSC (quartz < 4 MHz)",
      "LP_OSC (quartz < 200 kHz)", "EXTCLK (horloge externe sur RA7)", "INTRC_IO (oscillateur interne)",
      "INTRC_CLKOUT (interne, CLKO sur RA6)", "EXTRC_IO (RC, RA6 en E/S)"},
     {"EXTRC_CLKOUT (RC, CLKO on RA6)", "HS_OSC (crystal > 4 MHz)", "XT_OSC (crystal < 4 MHz)",
      "LP_OSC (crystal < 200 kHz)", "EXTCLK (external clock on RA7)", "INTRC_IO (internal oscillator)",
      "INTRC_CLKOUT (internal, CLKO on RA6)", "EXTRC_IO (RC, RA6 as I/O)"}},
    {"Form2", "RadioGroup1IRCF", TextKind::Caption, 0,
     {"OSCCON : IRCF (fr\xE9" "quence de l'oscillateur interne)"},
     {"OSCCON: IRCF (internal oscillator frequency)"}},
    {"Form2", "RadioGroup1IRCF", TextKind::Items, 0,
     {"31,25 kHz", "125 kHz", "250 kHz", "500 kHz", "1 MHz", "2 MHz", "4 MHz", "8 MHz"},
     {"31.25 kHz", "125 kHz", "250 kHz", "500 kHz", "1 MHz", "2 MHz", "4 MHz", "8 MHz"}},
    {"Form2", "TabSheetFusibles", TextKind::Caption, 0, {"Fusibles"}, {"Fuses"}},
    {"Form2", "TabSheetOscillateur", TextKind::Caption, 0,
     {"Oscillateur et DEBUG"},
     {"Oscillator and DEBUG"}},
  };
}

// Window "Source": the comment lines of the generated source that the
// 16F84A's source does not have.
std::vector<CatalogueRow> sourceRows() {
  return {
    {"Source", "ConfigMCLRE", TextKind::Caption, 0, {"broche RA5/MCLR en reset"}, {"RA5/MCLR pin as reset"}},
    {"Source", "ConfigBOREN", TextKind::Caption, 0,
     {"reset sur chute de tension"},
     {"brown-out reset"}},
    {"Source", "ConfigLVP", TextKind::Caption, 0,
     {"programmation basse tension"},
     {"low-voltage programming"}},
    {"Source", "ConfigCPD", TextKind::Caption, 0,
     {"protection de l'EEPROM"},
     {"data EEPROM protect"}},
    {"Source", "SharedBlock", TextKind::Caption, 0,
     {"registres communs \xE0 toutes les banques"},
     {"registers shared by all banks"}},
    {"Source", "Bank0Block", TextKind::Caption, 0, {"registres de la banque 0"}, {"bank 0 registers"}},
    {"Source", "Comparators", TextKind::Caption, 0,
     {"comparateurs arr\xEAt\xE9s : RA0 \xE0 RA3 sont des entr\xE9" "es/sorties num\xE9riques"},
     {"comparators off: RA0 to RA3 are digital I/O"}},
    {"Source", "TakenPin", TextKind::Caption, 0, {"1 : %1"}, {"1 : %1"}},
    {"Source", "Peie0", TextKind::Caption, 0,
     {"bit 6 (PEIE) = 0 : interdiction des interruptions des p\xE9riph\xE9riques"},
     {"bit 6 (PEIE) = 0 : Disables all peripheral interrupts"}},
    {"Source", "Peie1", TextKind::Caption, 0,
     {"bit 6 (PEIE) = 1 : autorisation des interruptions des p\xE9riph\xE9riques"},
     {"bit 6 (PEIE) = 1 : Enables all unmasked peripheral interrupts"}},
    {"Source", "TakenPinOutput", TextKind::Caption, 0, {"0 : %1"}, {"0 : %1"}},

    // The generated source's lines of the peripherals.
    {"Source", "ComparatorMode0", TextKind::Caption, 0, {"CM = 000 : comparateurs en reset, RA0 \xE0 RA3 analogiques"}, {"CM = 000 : comparators in reset, RA0 to RA3 analog"}},
    {"Source", "ComparatorMode1", TextKind::Caption, 0, {"CM = 001 : trois entr\xE9" "es multiplex\xE9" "es, C1 compare RA0 (CIS = 0) ou RA3 (CIS = 1) \xE0 RA2, C2 compare RA1 \xE0 RA2"}, {"CM = 001 : three inputs multiplexed, C1 compares RA0 (CIS = 0) or RA3 (CIS = 1) with RA2, C2 compares RA1 with RA2"}},
    {"Source", "ComparatorMode2", TextKind::Caption, 0, {"CM = 010 : quatre entr\xE9" "es multiplex\xE9" "es, C1 compare RA0 ou RA3, C2 compare RA1 ou RA2 (CIS) \xE0 VREF"}, {"CM = 010 : four inputs multiplexed, C1 compares RA0 or RA3, C2 compares RA1 or RA2 (CIS) with VREF"}},
    {"Source", "ComparatorMode3", TextKind::Caption, 0, {"CM = 011 : deux comparateurs \xE0 r\xE9" "f\xE9rence commune RA2, C1 sur RA0, C2 sur RA1"}, {"CM = 011 : two comparators with RA2 as common reference, C1 on RA0, C2 on RA1"}},
    {"Source", "ComparatorMode4", TextKind::Caption, 0, {"CM = 100 : deux comparateurs ind\xE9pendants, C1 compare RA0 \xE0 RA3, C2 compare RA1 \xE0 RA2"}, {"CM = 100 : two independent comparators, C1 compares RA0 with RA3, C2 compares RA1 with RA2"}},
    {"Source", "ComparatorMode5", TextKind::Caption, 0, {"CM = 101 : un comparateur, C2 compare RA1 \xE0 RA2, RA0 et RA3 num\xE9riques"}, {"CM = 101 : one comparator, C2 compares RA1 with RA2, RA0 and RA3 digital"}},
    {"Source", "ComparatorMode6", TextKind::Caption, 0, {"CM = 110 : r\xE9" "f\xE9rence commune RA2, sorties C1OUT sur RA3 et C2OUT sur RA4 (drain ouvert)"}, {"CM = 110 : common reference RA2, outputs C1OUT on RA3 and C2OUT on RA4 (open drain)"}},
    {"Source", "ComparatorMode6PushPull", TextKind::Caption, 0, {"CM = 110 : r\xE9" "f\xE9rence commune RA2, sorties C1OUT sur RA3 et C2OUT sur RA4"}, {"CM = 110 : common reference RA2, outputs C1OUT on RA3 and C2OUT on RA4"}},
    {"Source", "ComparatorMode7", TextKind::Caption, 0, {"CM = 111 : comparateurs arr\xEAt\xE9s, RA0 \xE0 RA3 num\xE9riques"}, {"CM = 111 : comparators off, RA0 to RA3 digital"}},
    {"Source", "Spbrg", TextKind::Caption, 0, {"SPBRG = %1 : %2 bauds pour %3 demand\xE9s (%4)"}, {"SPBRG = %1 : %2 baud for %3 wanted (%4)"}},
    {"Source", "BaudWarning", TextKind::Caption, 0, {"attention : erreur de %1, au-del\xE0 de 2 % la liaison peut \xEAtre peu fiable"}, {"warning: %1 error, beyond 2 % the link may be unreliable"}},
    {"Source", "Usart1", TextKind::Caption, 0, {"USART asynchrone : %1 = RX, %2 = TX"}, {"asynchronous USART: %1 = RX, %2 = TX"}},
    {"Source", "Usart2", TextKind::Caption, 0, {"USART synchrone ma\xEEtre : %1 = DT, %2 = CK (horloge fournie)"}, {"synchronous master USART: %1 = DT, %2 = CK (clock out)"}},
    {"Source", "Usart3", TextKind::Caption, 0, {"USART synchrone esclave : %1 = DT, %2 = CK (horloge re\xE7ue)"}, {"synchronous slave USART: %1 = DT, %2 = CK (clock in)"}},
    {"Source", "VrefLow", TextKind::Caption, 0, {"VREF plage basse (VDD x VR / 24) : %1 V pour VDD = 5 V"}, {"VREF low range (VDD x VR / 24): %1 V at VDD = 5 V"}},
    {"Source", "VrefHigh", TextKind::Caption, 0, {"VREF plage haute (VDD / 4 + VDD x VR / 32) : %1 V pour VDD = 5 V"}, {"VREF high range (VDD / 4 + VDD x VR / 32): %1 V at VDD = 5 V"}},
    {"Source", "Timer1Overflow", TextKind::Caption, 0, {"d\xE9" "bordement du Timer1 (TMR1IF) toutes les %1"}, {"Timer1 overflows (TMR1IF) every %1"}},
    {"Source", "Timer2Period", TextKind::Caption, 0, {"TMR2IF toutes les %1"}, {"TMR2IF every %1"}},
    {"Source", "Pwm", TextKind::Caption, 0, {"PWM : %1, rapport cyclique %2 %, r\xE9solution %3 bits"}, {"PWM: %1, duty cycle %2 %, resolution %3 bits"}},
    {"Source", "ClearsEeif", TextKind::Caption, 0, {"%1 : \xE9" "criture en EEPROM termin\xE9" "e, \xE0 effacer par bcf PIR1,EEIF"}, {"%1: EEPROM write done, clear it with bcf PIR1,EEIF"}},
    {"Source", "ClearsCmif", TextKind::Caption, 0, {"%1 : sortie d'un comparateur chang\xE9" "e, lire CMCON puis bcf PIR1,CMIF"}, {"%1: a comparator output changed, read CMCON then bcf PIR1,CMIF"}},
    {"Source", "ClearsRcif", TextKind::Caption, 0, {"%1 : octet re\xE7u, effac\xE9 en lisant RCREG"}, {"%1: byte received, cleared by reading RCREG"}},
    {"Source", "ClearsTxif", TextKind::Caption, 0, {"%1 : TXREG vide, effac\xE9 en \xE9" "crivant TXREG"}, {"%1: TXREG empty, cleared by writing TXREG"}},
    {"Source", "ClearsCcp1if", TextKind::Caption, 0, {"%1 : capture ou comparaison de CCP1, \xE0 effacer par bcf PIR1,CCP1IF"}, {"%1: CCP1 capture or compare, clear it with bcf PIR1,CCP1IF"}},
    {"Source", "ClearsTmr2if", TextKind::Caption, 0, {"%1 : TMR2 a atteint PR2, \xE0 effacer par bcf PIR1,TMR2IF"}, {"%1: TMR2 matched PR2, clear it with bcf PIR1,TMR2IF"}},
    {"Source", "ClearsTmr1if", TextKind::Caption, 0, {"%1 : d\xE9" "bordement du Timer1, \xE0 effacer par bcf PIR1,TMR1IF"}, {"%1: Timer1 overflow, clear it with bcf PIR1,TMR1IF"}},
  };
}

// Step 8's texts of the chips with peripherals.
std::vector<CatalogueRow> form8Rows() {
  return {
    // Step 8 of the family: the PIE1 enables beside INTCON (their items are
    // those of the INTCON groups), why one cannot be chosen, and the note on
    // those enabled with no effect (%1 their bits, joined by ", ").
    {"Form8", "GroupBoxPIE1", TextKind::Caption, 0, {"Registre PIE1 (banque 1)"}, {"PIE1 register (bank 1)"}},

    // The 16F87 and 16F88: PIE2 holds CMIE and EEIE; the 16F88's ADIE.
    {"Form8", "GroupBoxPIE1and2", TextKind::Caption, 0,
     {"Registres PIE1 et PIE2 (banque 1)"},
     {"PIE1 and PIE2 registers (bank 1)"}},
    {"Form8", "PIE2CMIE", TextKind::Caption, 0, {"PIE2 : CMIE (comparateurs)"}, {"PIE2: CMIE (comparator change)"}},
    {"Form8", "PIE2EEIE", TextKind::Caption, 0,
     {"PIE2 : EEIE (EEPROM \xE9" "crite)"},
     {"PIE2: EEIE (EEPROM write complete)"}},
    {"Form8", "RadioGroupADIE", TextKind::Caption, 0,
     {"ADIE (conversion A/N termin\xE9" "e)"},
     {"ADIE (A/D conversion done)"}},
    {"Form8", "UnavailableADIE", TextKind::Caption, 0,
     {"Disponible quand le convertisseur A/N est en marche (\xE9" "tape 3 bis)"},
     {"Available while the ADC is on (step 3b)"}},
    {"Form8", "RadioGroupPIE1EEIE", TextKind::Caption, 0,
     {"EEIE (\xE9" "criture en EEPROM termin\xE9" "e)"},
     {"EEIE (EEPROM write complete)"}},
    {"Form8", "RadioGroupCMIE", TextKind::Caption, 0,
     {"CMIE (changement d'un comparateur)"},
     {"CMIE (comparator change)"}},
    {"Form8", "RadioGroupRCIE", TextKind::Caption, 0, {"RCIE (r\xE9" "ception de l'USART)"}, {"RCIE (USART receive)"}},
    {"Form8", "RadioGroupTXIE", TextKind::Caption, 0, {"TXIE (\xE9" "mission de l'USART)"}, {"TXIE (USART transmit)"}},
    {"Form8", "RadioGroupCCP1IE", TextKind::Caption, 0,
     {"CCP1IE (capture ou comparaison)"},
     {"CCP1IE (capture or compare)"}},
    {"Form8", "RadioGroupTMR2IE", TextKind::Caption, 0, {"TMR2IE (TMR2 \xE9" "gal \xE0 PR2)"}, {"TMR2IE (TMR2 to PR2 match)"}},
    {"Form8", "RadioGroupTMR1IE", TextKind::Caption, 0,
     {"TMR1IE (d\xE9" "bordement du Timer1)"},
     {"TMR1IE (Timer1 overflow)"}},
    {"Form8", "UnavailableCMIE", TextKind::Caption, 0,
     {"Disponible quand les comparateurs sont en marche (\xE9" "tape 3 bis)"},
     {"Available while the comparators are on (step 3b)"}},
    {"Form8", "UnavailableRCIE", TextKind::Caption, 0,
     {"Disponible quand l'USART est en marche (\xE9" "tape 3 bis)"},
     {"Available while the USART is on (step 3b)"}},
    {"Form8", "UnavailableTXIE", TextKind::Caption, 0,
     {"Disponible quand l'USART est en marche (\xE9" "tape 3 bis)"},
     {"Available while the USART is on (step 3b)"}},
    {"Form8", "UnavailableCCP1IE", TextKind::Caption, 0,
     {"Disponible quand CCP1 est en marche (\xE9" "tape 3 bis)"},
     {"Available while CCP1 is on (step 3b)"}},
    {"Form8", "UnavailableTMR2IE", TextKind::Caption, 0,
     {"Disponible quand le Timer2 est en marche (\xE9" "tape 3 bis)"},
     {"Available while Timer2 is on (step 3b)"}},
    {"Form8", "UnavailableTMR1IE", TextKind::Caption, 0,
     {"Disponible quand le Timer1 est en marche (\xE9" "tape 3 bis)"},
     {"Available while Timer1 is on (step 3b)"}},
    {"Form8", "NoEffectGie", TextKind::Caption, 0,
     {"%1 : sans effet, GIE est \xE0 Interdiction."},
     {"%1: no effect, GIE is disabled."}},
    {"Form8", "NoEffectPeie", TextKind::Caption, 0,
     {"%1 : sans effet, PEIE est \xE0 Interdiction."},
     {"%1: no effect, PEIE is disabled."}},
    {"Form8", "NoEffectBoth", TextKind::Caption, 0,
     {"%1 : sans effet, GIE et PEIE sont \xE0 Interdiction."},
     {"%1: no effect, GIE and PEIE are disabled."}},
  };
}

// The window that shows what regenerating an existing source changes,
// with the reasons for which the user's code cannot be kept (tavrune-asm
// prints them in English).
std::vector<CatalogueRow> regenerateRows() {
  return {
    {"FormRegenerer", "FormRegenerer", TextKind::Title, 0,
     {"R\xE9" "g\xE9" "n\xE9" "rer le code source"},
     {"Regenerate the source"}},
    {"FormRegenerer", "ButtonConserver", TextKind::Caption, 0, {"Conserver mon code"}, {"Keep my code"}},
    {"FormRegenerer", "ButtonRemplacer", TextKind::Caption, 0, {"Remplacer le fichier"}, {"Replace the file"}},
    {"FormRegenerer", "ButtonAnnuler", TextKind::Caption, 0, {"Annuler"}, {"Cancel"}},
    {"FormRegenerer", "MemoDifferences", TextKind::Caption, 0,
     {"Modifications du fichier"},
     {"Changes to the file"}},
    {"FormRegenerer", "SummaryKept", TextKind::Caption, 0,
     {"%1 lignes de votre code sont conserv\xE9" "es"},
     {"%1 lines of your code are kept"}},
    {"FormRegenerer", "SummaryKeptOne", TextKind::Caption, 0,
     {"%1 ligne de votre code est conserv\xE9" "e"},
     {"%1 line of your code is kept"}},
    {"FormRegenerer", "SummaryChanged", TextKind::Caption, 0,
     {"%1 lignes de la configuration changent"},
     {"%1 lines of the configuration change"}},
    {"FormRegenerer", "SummaryChangedOne", TextKind::Caption, 0,
     {"%1 ligne de la configuration change"},
     {"%1 line of the configuration changes"}},
    {"FormRegenerer", "SummaryUnchanged", TextKind::Caption, 0,
     {"la configuration ne change pas"},
     {"the configuration does not change"}},
    {"FormRegenerer", "SummaryJoin", TextKind::Caption, 0, {"%1 ; %2"}, {"%1; %2"}},
    {"FormRegenerer", "FileInFrench", TextKind::Caption, 0,
     {"Le fichier est en fran\xE7" "ais : le code conserv\xE9" " reste en fran\xE7" "ais."},
     {"The file is in French: the kept source stays in French."}},
    {"FormRegenerer", "FileInEnglish", TextKind::Caption, 0,
     {"Le fichier est en anglais : le code conserv\xE9" " reste en anglais."},
     {"The file is in English: the kept source stays in English."}},
    {"FormRegenerer", "CannotKeep", TextKind::Caption, 0,
     {"Votre code ne peut pas \xEA" "tre conserv\xE9" " : %1."},
     {"Your code cannot be kept: %1."}},
    {"FormRegenerer", "PlaceInterruptRoutine", TextKind::Caption, 0,
     {"la routine d'interruption"},
     {"the interrupt routine"}},
    {"FormRegenerer", "PlaceMainProgram", TextKind::Caption, 0, {"le programme principal"}, {"the main program"}},
    {"FormRegenerer", "NoLabel", TextKind::Caption, 0,
     {"impossible de trouver %1 : aucune \xE9" "tiquette %2"},
     {"cannot find %1: no label %2"}},
    {"FormRegenerer", "NoLine", TextKind::Caption, 0,
     {"impossible de trouver %1 : aucune ligne %2"},
     {"cannot find %1: no line %2"}},
    {"FormRegenerer", "LabelRepeated", TextKind::Caption, 0,
     {"impossible de trouver %1 : l'\xE9" "tiquette %2 figure %3 fois"},
     {"cannot find %1: the label %2 occurs %3 times"}},
    {"FormRegenerer", "LineRepeated", TextKind::Caption, 0,
     {"impossible de trouver %1 : la ligne %2 figure %3 fois"},
     {"cannot find %1: the line %2 occurs %3 times"}},
    {"FormRegenerer", "OutOfOrder", TextKind::Caption, 0,
     {"impossible de trouver %1 : %2 vient avant %3"},
     {"cannot find %1: %2 comes before %3"}},
    {"FormRegenerer", "SummaryLineEnds", TextKind::Caption, 0,
     {"les fins de ligne deviennent CR LF"},
     {"the line ends become CR LF"}},
  };
}

// clang-format on

}  // namespace

std::vector<CatalogueRow> ownTextRows() {
  std::vector<CatalogueRow> rows;
  for (auto table : {form1Rows, chipSwitchRows, pinViewRows, pinoutRows, reservedNameRows, missingRows,
                     sourcePreviewRows, chipRows, form2Rows, sourceRows, form8Rows, regenerateRows})
    for (CatalogueRow& row : table()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace tavrune
