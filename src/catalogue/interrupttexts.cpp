#include "catalogue/interrupttexts.h"

namespace tavrune {

// clang-format off
std::vector<CatalogueRow> interruptTable() {
  return {
    {"Source", "BankZero", TextKind::Caption, 0, {"banque 0, quelle que soit celle du programme principal"}, {"bank 0, whatever bank the main program had selected"}},
    {"Source", "SavePclath", TextKind::Caption, 0, {"sauvegarde de PCLATH"}, {"stores PCLATH"}},
    {"Source", "PageZero", TextKind::Caption, 0, {"page 0, o\xF9 se trouve cette routine"}, {"page 0, where this routine lies"}},
    {"Source", "RestorePclath", TextKind::Caption, 0, {"restauration de PCLATH"}, {"restores PCLATH"}},
    {"Source", "Dispatch", TextKind::Caption, 0, {"Un test par source d'interruption : son autorisation et son drapeau"}, {"One test per interrupt source: its enable and its flag"}},
    {"Source", "DispatchTest", TextKind::Caption, 0, {"%1 et %2 \xE0 1 : bloc %3"}, {"%1 and %2 set: block %3"}},
    {"Source", "DispatchNone", TextKind::Caption, 0, {"aucune : rien \xE0 faire"}, {"none of them: nothing to do"}},
    {"Source", "BlockT0IF", TextKind::Caption, 0, {"T0IF : d\xE9" "bordement du Timer0"}, {"T0IF: Timer0 overflow"}},
    {"Source", "BlockTMR0IF", TextKind::Caption, 0, {"TMR0IF : d\xE9" "bordement du Timer0"}, {"TMR0IF: Timer0 overflow"}},
    {"Source", "BlockINTF", TextKind::Caption, 0, {"INTF : front sur RB0/INT"}, {"INTF: edge on RB0/INT"}},
    {"Source", "BlockRBIF", TextKind::Caption, 0, {"RBIF : changement sur RB7 \xE0 RB4"}, {"RBIF: change on RB7 to RB4"}},
    {"Source", "BlockEEIF", TextKind::Caption, 0, {"EEIF : \xE9" "criture en EEPROM termin\xE9" "e"}, {"EEIF: EEPROM write done"}},
    {"Source", "BlockCMIF", TextKind::Caption, 0, {"CMIF : sortie d'un comparateur chang\xE9" "e"}, {"CMIF: a comparator output changed"}},
    {"Source", "BlockRCIF", TextKind::Caption, 0, {"RCIF : octet re\xE7u"}, {"RCIF: byte received"}},
    {"Source", "BlockTXIF", TextKind::Caption, 0, {"TXIF : TXREG vide"}, {"TXIF: TXREG empty"}},
    {"Source", "BlockCCP1IF", TextKind::Caption, 0, {"CCP1IF : capture ou comparaison de CCP1"}, {"CCP1IF: CCP1 capture or compare"}},
    {"Source", "BlockTMR2IF", TextKind::Caption, 0, {"TMR2IF : TMR2 a atteint PR2"}, {"TMR2IF: TMR2 matched PR2"}},
    {"Source", "BlockTMR1IF", TextKind::Caption, 0, {"TMR1IF : d\xE9" "bordement du Timer1"}, {"TMR1IF: Timer1 overflow"}},
    {"Source", "BlockADIF", TextKind::Caption, 0, {"ADIF : conversion A/N termin\xE9" "e"}, {"ADIF: A/D conversion done"}},
    {"Source", "ClearedBySoftware", TextKind::Caption, 0, {"drapeau effac\xE9 par le programme"}, {"flag cleared by software"}},
    {"Source", "ClearedByRcreg", TextKind::Caption, 0, {"RCIF est effac\xE9 par le mat\xE9riel \xE0 la lecture de RCREG : lisez-le ici"}, {"RCIF is cleared by the hardware when RCREG is read: read it here"}},
    {"Source", "ClearedByTxreg", TextKind::Caption, 0, {"TXIF est effac\xE9 par le mat\xE9riel \xE0 l'\xE9" "criture de TXREG : \xE9" "crivez-le ici, ou arr\xEAtez TXIE"}, {"TXIF is cleared by the hardware when TXREG is written: write it here, or turn TXIE off"}},
    {"Source", "ReadPortb", TextKind::Caption, 0, {"lire PORTB met fin au changement"}, {"reading PORTB ends the mismatch"}},
    {"Source", "ReadCmcon", TextKind::Caption, 0, {"lire CMCON met fin au changement"}, {"reading CMCON ends the mismatch"}},
    {"Source", "BlockCode", TextKind::Caption, 0, {"Votre code pour %1"}, {"Your code for %1"}},
    {"Source", "Timer1Stop", TextKind::Caption, 0, {"Timer1 arr\xEAt\xE9 %1 cycles, le temps d'ajouter la p\xE9riode"}, {"Timer1 stopped %1 cycles while the period is added"}},
    {"Source", "Timer1Add", TextKind::Caption, 0, {"0x%1 : la valeur de d\xE9part plus %2 tops, ceux de l'arr\xEAt"}, {"0x%1: the start value plus %2 ticks, those of the stop"}},
    {"Source", "Timer1AddExternal", TextKind::Caption, 0, {"0x%1 : la valeur de d\xE9part"}, {"0x%1: the start value"}},
    {"Source", "Timer1Pad", TextKind::Caption, 0, {"tops entiers pour le pr\xE9" "diviseur, que l'\xE9" "criture de TMR1 remet \xE0 0"}, {"whole ticks for the prescaler, which a write to TMR1 clears"}},
    {"Source", "Timer1Restart", TextKind::Caption, 0, {"Timer1 repart : d\xE9" "bordement toutes les %1"}, {"Timer1 runs again: it overflows every %1"}},
    {"Source", "Timer1RestartExternal", TextKind::Caption, 0, {"Timer1 repart"}, {"Timer1 runs again"}},
    {"Source", "Timer1OverflowBlock", TextKind::Caption, 0, {"d\xE9" "bordement du Timer1 (TMR1IF) toutes les %1 : le bloc %2 de la routine d'interruption ajoute la p\xE9riode \xE0 chaque fois"}, {"Timer1 overflows (TMR1IF) every %1: the block %2 of the interrupt routine adds the period each time"}},
    {"Source", "Timer1OverflowOnce", TextKind::Caption, 0, {"premier d\xE9" "bordement du Timer1 (TMR1IF) apr\xE8s %1, puis toutes les %2, sauf si la routine d'interruption rajoute la p\xE9riode \xE0 TMR1H:TMR1L : ses commentaires donnent les lignes qui le font"}, {"Timer1 overflows (TMR1IF) first after %1, then every %2, unless the interrupt routine adds the period back to TMR1H:TMR1L: its comments give the lines that do it"}},
    {"Source", "Timer1ReloadLines", TextKind::Caption, 0, {"pour un d\xE9" "bordement toutes les %1, en t\xEA" "te de la routine :"}, {"for an overflow every %1, first in the routine:"}},
    {"Source", "Timer1OverflowFirst", TextKind::Caption, 0, {"premier d\xE9" "bordement du Timer1 (TMR1IF) apr\xE8s %1, puis toutes les %2"}, {"Timer1 overflows (TMR1IF) first after %1, then every %2"}},
    {"Source", "ClearsT0if", TextKind::Caption, 0, {"%1 : d\xE9" "bordement du Timer0, \xE0 effacer par bcf INTCON,T0IF"}, {"%1: Timer0 overflow, clear it with bcf INTCON,T0IF"}},
    {"Source", "ClearsTmr0if", TextKind::Caption, 0, {"%1 : d\xE9" "bordement du Timer0, \xE0 effacer par bcf INTCON,TMR0IF"}, {"%1: Timer0 overflow, clear it with bcf INTCON,TMR0IF"}},
    {"Source", "ClearsIntf", TextKind::Caption, 0, {"%1 : front sur RB0/INT, \xE0 effacer par bcf INTCON,INTF"}, {"%1: edge on RB0/INT, clear it with bcf INTCON,INTF"}},
    {"Source", "ClearsRbif", TextKind::Caption, 0, {"%1 : changement sur RB7 \xE0 RB4, lire PORTB puis bcf INTCON,RBIF"}, {"%1: change on RB7 to RB4, read PORTB then bcf INTCON,RBIF"}},
    {"Source", "ClearsEeif84", TextKind::Caption, 0, {"%1 : \xE9" "criture en EEPROM termin\xE9" "e, \xE0 effacer par bcf EECON1,EEIF en banque 1"}, {"%1: EEPROM write done, clear it with bcf EECON1,EEIF in bank 1"}},
    {"Source", "PclathTempBlock", TextKind::Caption, 0, {"banque 1 : PCLATH pendant une interruption, hors des variables de l'\xE9" "tape 9"}, {"bank 1: PCLATH during an interrupt, apart from the variables of step 9"}},
    {"Source", "PclathTempBank", TextKind::Caption, 0, {"banque 1, celle de PCLATH_TEMP"}, {"bank 1, that of PCLATH_TEMP"}},
    // Step 8.
    {"Form8", "CheckBoxDispatch", TextKind::Caption, 0, {"Un bloc par source d'interruption"}, {"One block per interrupt source"}},
    {"Form8", "LabelDispatch", TextKind::Caption, 0, {"Chaque source a son bloc dans la routine : son drapeau effac\xE9, la place de votre code."}, {"Each source has its block in the routine: its flag cleared, a place for your code."}},
    // The places of the routine that keep-code names.
    {"FormRegenerer", "SetAsideLine", TextKind::Caption, 0, {"Code mis de c\xF4t\xE9 par Tavrune, sa place n'est plus dans le projet :"}, {"Code set aside by Tavrune, its place is no longer in the project:"}},
    {"FormRegenerer", "SetAsideEnd", TextKind::Caption, 0, {"Fin du code mis de c\xF4t\xE9"}, {"End of the code set aside"}},
    {"FormRegenerer", "SetAsideRoutine", TextKind::Caption, 0, {"routine_d_interruption"}, {"interrupt_routine"}},
    {"FormRegenerer", "KeptBlocks", TextKind::Caption, 0, {"Votre code est gard\xE9 dans les blocs %1."}, {"Your code is kept in the blocks %1."}},
    {"FormRegenerer", "NewlySetAside", TextKind::Caption, 0, {"Le code de %1, dont la source est arr\xEAt\xE9" "e, est mis de c\xF4t\xE9 apr\xE8s END."}, {"The code of %1, whose source is off, is set aside after END."}},
    {"FormRegenerer", "BroughtBack", TextKind::Caption, 0, {"Le code mis de c\xF4t\xE9 de %1 reprend sa place."}, {"The code set aside of %1 goes back to its place."}},
  };
}
// clang-format on

}  // namespace tavrune
