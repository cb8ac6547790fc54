#include "catalogue/ccptexts.h"

namespace tavrune {

// clang-format off

std::vector<CatalogueRow> ccpModuleTable() {
  return {
    {"Missing", "CcpTimer1", TextKind::Caption, 0,
     {"mode de %1 : la capture et la comparaison demandent le Timer1 sur son horloge interne ou sur une "
      "horloge externe synchronis\xE9" "e"},
     {"%1 mode: capture and compare need Timer1 on its internal clock or a synchronised external clock"}},
    {"Form8", "CcpIE", TextKind::Caption, 0, {"%1IE (capture ou comparaison)"}, {"%1IE (capture or compare)"}},
    {"Form8", "UnavailableCcpIE", TextKind::Caption, 0,
     {"Disponible quand %1 est en marche (\xE9" "tape 3 bis)"},
     {"Available while %1 is on (step 3b)"}},
    {"Source", "CcpMode1", TextKind::Caption, 0, {"%1 : capture \xE0 chaque front descendant sur %2"}, {"%1: capture on every falling edge on %2"}},
    {"Source", "CcpMode2", TextKind::Caption, 0, {"%1 : capture \xE0 chaque front montant sur %2"}, {"%1: capture on every rising edge on %2"}},
    {"Source", "CcpMode3", TextKind::Caption, 0, {"%1 : capture tous les 4 fronts montants sur %2"}, {"%1: capture on every 4th rising edge on %2"}},
    {"Source", "CcpMode4", TextKind::Caption, 0, {"%1 : capture tous les 16 fronts montants sur %2"}, {"%1: capture on every 16th rising edge on %2"}},
    {"Source", "CcpMode5", TextKind::Caption, 0, {"%1 : comparaison, %2 mis \xE0 1 \xE0 l'\xE9galit\xE9"}, {"%1: compare, %2 set on match"}},
    {"Source", "CcpMode6", TextKind::Caption, 0, {"%1 : comparaison, %2 mis \xE0 0 \xE0 l'\xE9galit\xE9"}, {"%1: compare, %2 cleared on match"}},
    {"Source", "CcpMode7", TextKind::Caption, 0, {"%1 : comparaison, interruption seulement (%2 libre)"}, {"%1: compare, interrupt only (%2 free)"}},
    {"Source", "CcpMode8", TextKind::Caption, 0, {"%1 : comparaison, \xE9v\xE9nement sp\xE9" "cial : remise \xE0 z\xE9ro du Timer1 (%2 libre)"}, {"%1: compare, special event: resets Timer1 (%2 free)"}},
    {"Source", "CcpMode9", TextKind::Caption, 0, {"%1 : PWM sur %2"}, {"%1: PWM on %2"}},
  };
}

// clang-format on

}  // namespace tavrune
