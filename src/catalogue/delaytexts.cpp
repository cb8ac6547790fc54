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
    {"Missing", "Delay", TextKind::Caption, 0, {"temporisation %1 (%2) : %3"}, {"delay %1 (%2): %3"}},
  };
}
// clang-format on

}  // namespace tavrune
