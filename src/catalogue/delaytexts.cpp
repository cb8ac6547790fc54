#include "catalogue/delaytexts.h"

namespace tavrune {

// clang-format off
std::vector<CatalogueRow> delayTable() {
  return {
    {"Source", "DelaysTitle", TextKind::Caption, 0, {"Temporisations"}, {"Delays"}},
    {"Source", "DelayExact", TextKind::Caption, 0, {"%1 : %2 = %3 cycles \xE0 %4, exacte, appel et retour compris"}, {"%1: %2 = %3 cycles at %4, exact, call and return included"}},
    {"Source", "DelayRounded", TextKind::Caption, 0, {"%1 : %2 = %3 cycles \xE0 %4 : %5 cycles, %6, appel et retour compris"}, {"%1: %2 = %3 cycles at %4: %5 cycles, %6, call and return included"}},
    {"Source", "DelayInterrupts", TextKind::Caption, 0, {"une interruption prise pendant la temporisation l'allonge ; elle modifie W"}, {"an interrupt taken meanwhile lengthens it; it changes W"}},
    {"Source", "DelayWatchdog", TextKind::Caption, 0, {"le chien de garde est actif : la boucle l'efface (clrwdt) \xE0 chaque tour"}, {"the watchdog runs: the loop clears it (clrwdt) on every pass"}},
    {"Source", "DelayBankZero", TextKind::Caption, 0, {"%1 sont en banque 0 : appelez-la en banque 0"}, {"%1 lie in bank 0: call it with bank 0 selected"}},
    {"Source", "DelayCounter", TextKind::Caption, 0, {"compteur des temporisations"}, {"counter of the delays"}},
    {"Delays", "NameEmpty", TextKind::Caption, 0, {"le nom est vide"}, {"the name is empty"}},
    {"Delays", "NameFirstCharacter", TextKind::Caption, 0, {"le nom doit commencer par une lettre ou _"}, {"the name must begin with a letter or _"}},
    {"Delays", "NameCharacter", TextKind::Caption, 0, {"le nom ne peut contenir que des lettres, des chiffres et _"}, {"the name may hold only letters, digits and _"}},
    {"Delays", "NameOfVariable", TextKind::Caption, 0, {"une variable porte d\xE9j\xE0 ce nom"}, {"a variable already has this name"}},
    {"Delays", "NameOfDelay", TextKind::Caption, 0, {"une autre temporisation porte d\xE9j\xE0 ce nom"}, {"another delay already has this name"}},
    {"Delays", "NameReserved", TextKind::Caption, 0, {"ce nom est r\xE9serv\xE9 par l'assembleur"}, {"the assembler reserves this name"}},
    {"Delays", "OutOfRange", TextKind::Caption, 0, {"la dur\xE9" "e doit aller de 1 \xB5s \xE0 60 s"}, {"the duration must be from 1 \xB5s to 60 s"}},
    {"Delays", "ClockUnknown", TextKind::Caption, 0, {"la fr\xE9quence de l'oscillateur n'est pas connue (\xE9tape 2)"}, {"the oscillator frequency is not known (step 2)"}},
    {"Delays", "TooShort", TextKind::Caption, 0, {"moins de 4 cycles, ce que durent l'appel et le retour"}, {"under 4 cycles, what the call and the return last"}},
    {"Delays", "NoRoomForCounters", TextKind::Caption, 0, {"plus de registre libre pour les compteurs des temporisations"}, {"no register left for the counters of the delays"}},
    {"Form9bis", "Form9bis", TextKind::Title, 0, {"Etape 9 bis -> Temporisations"}, {"Step 9 bis -> Delays"}},
    {"Form9bis", "GroupBox1", TextKind::Caption, 0, {"Temporisations : des routines appel\xE9" "es par call qui durent exactement ce que vous demandez"}, {"Delays: routines called with call that last exactly what you ask"}},
    {"Form9bis", "LabelNom", TextKind::Caption, 0, {"Nom"}, {"Name"}},
    {"Form9bis", "LabelDuree", TextKind::Caption, 0, {"Dur\xE9" "e"}, {"Duration"}},
    {"Form9bis", "LabelResultat", TextKind::Caption, 0, {"\xC0 l'horloge du projet"}, {"At the project's clock"}},
    {"Form9bis", "LabelAide", TextKind::Caption, 0, {"Une dur\xE9" "e est un nombre et son unit\xE9 : s, ms, \xB5s ou us (500 ms, 37 \xB5s, 4,7 us), de 4 cycles (l'appel et le retour) \xE0 60 s. Les routines vont apr\xE8s le programme principal, leurs compteurs apr\xE8s vos variables (\xE9tape 9)."}, {"A duration is a number and its unit: s, ms, \xB5s or us (500 ms, 37 \xB5s, 4.7 us), from 4 cycles (the call and the return) to 60 s. The routines go after the main program, their counters after your variables (step 9)."}},
    {"Form9bis", "NameOfRow", TextKind::Caption, 0, {"Nom de la temporisation %1"}, {"Name of delay %1"}},
    {"Form9bis", "DurationOfRow", TextKind::Caption, 0, {"Dur\xE9" "e de la temporisation %1"}, {"Duration of delay %1"}},
    {"Form9bis", "ClockKnown", TextKind::Caption, 0, {"Horloge : %1, de l'\xE9tape 2"}, {"Clock: %1, from step 2"}},
    {"Form9bis", "ClockUnknown", TextKind::Caption, 0, {"Horloge inconnue : donnez la fr\xE9quence de l'oscillateur \xE0 l'\xE9tape 2"}, {"Clock unknown: give the oscillator frequency in step 2"}},
    {"Form9bis", "Exact", TextKind::Caption, 0, {"%1 = %2 cycles \xE0 %3, exacte"}, {"%1 = %2 cycles at %3, exact"}},
    {"Form9bis", "Rounded", TextKind::Caption, 0, {"%1 = %2 cycles \xE0 %3 : %4 cycles, %5"}, {"%1 = %2 cycles at %3: %4 cycles, %5"}},
    {"Form9bis", "RoundedToMicrosecond", TextKind::Caption, 0, {"(arrondie \xE0 %1)"}, {"(rounded to %1)"}},
    {"Form9bis", "DurationEmpty", TextKind::Caption, 0, {"donnez une dur\xE9" "e"}, {"give a duration"}},
    {"Form9bis", "DurationNotANumber", TextKind::Caption, 0, {"la dur\xE9" "e commence par un nombre"}, {"the duration begins with a number"}},
    {"Form9bis", "DurationNoUnit", TextKind::Caption, 0, {"donnez l'unit\xE9 : s, ms, \xB5s ou us"}, {"give the unit: s, ms, \xB5s or us"}},
    {"Form9bis", "DurationUnknownUnit", TextKind::Caption, 0, {"unit\xE9 inconnue : s, ms, \xB5s ou us"}, {"unknown unit: s, ms, \xB5s or us"}},
    {"Form9bis", "DurationZero", TextKind::Caption, 0, {"la dur\xE9" "e doit d\xE9passer 0"}, {"the duration must be above 0"}},
    {"Form9bis", "DurationTooLong", TextKind::Caption, 0, {"60 s au plus"}, {"60 s at most"}},
    {"Form9", "DelayCounter", TextKind::Caption, 0, {"(tempo.)"}, {"(delays)"}},
    {"Missing", "Delay", TextKind::Caption, 0, {"temporisation %1 (%2) : %3"}, {"delay %1 (%2): %3"}},
  };
}
// clang-format on

}  // namespace tavrune
