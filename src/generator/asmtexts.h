/*
 * Compile-time wording for the assembler listing, kept as language pairs from which in() picks one
 * view, so nothing is allocated or owned here. Some entries are finished lines, some are heads
 * that a value is appended to, and the pin comments are templates with placeholders in braces. The
 * tables are indexed by a register bit's position or a rate and by the choice made for it, so the
 * order of their rows matters as much as their words. Macro names and code labels start in column
 * one, while instructions start with a tab.
 */
#pragma once
// The fixed texts of the generated source, each with its French and English
// form. Non-ASCII letters are Windows-1252 bytes.

#include <array>
#include <string_view>

#include "model/projectconfig.h"

namespace tavrune::asmtext {

// The entries fill this by position, French first, so swapping the two fields would swap the
// languages everywhere without a compile error. Both views point at string literals, which live as
// long as the program, so copies are cheap and stay valid.
struct Phrase {
  std::string_view fr;
  std::string_view en;
};

// Any value other than French yields the English form, so a further language would silently read
// as English until this test is extended.
constexpr std::string_view in(const Phrase& p, UiLanguage language) {
  return language == UiLanguage::French ? p.fr : p.en;
}

// One text pair per entry; literals are split only after a hex escape.
// clang-format off

inline constexpr Phrase kProjectName{"; Nom du projet : ", "; Project name : "};
// A head that ends in a space: the value goes straight after it on the same line.
inline constexpr Phrase kAuthor{"; Auteur : ", "; Author : "};
inline constexpr Phrase kDate{"; Date : ", "; Date : "};
// Followed by the chip's name: "16F84A".
inline constexpr Phrase kController{"; Microcontr\xF4" "leur : Microchip PIC ",
                                    "; Microcontroller : Microchip PIC "};
inline constexpr Phrase kLanguage{"; Langage : Assembleur", "; Language : Assembler"};
inline constexpr Phrase kProcessor{"; Processeur", ";  Processor"};
inline constexpr Phrase kConfigBits{"; Bits de configuration", "; Configuration bits"};
// Starts with a tab and ends in a space, so it can trail a line of code and take the oscillator's
// description after it.
inline constexpr Phrase kOscillator{"\t;oscillateur ", "\t;oscillator "};
// Only the macro's opening line. The instructions that switch the bank and the closing endm have
// to follow it, and the name must stay in column one to be read as a label.
inline constexpr Phrase kBank1{"bank1\tmacro\t; passage en banque 1", "bank1\tmacro\t; select bank 1"};
inline constexpr Phrase kBank0{"bank0\tmacro\t; passage en banque 0", "bank0\tmacro\t; select bank 0"};
inline constexpr Phrase kBank2{"bank2\tmacro\t; passage en banque 2", "bank2\tmacro\t; select bank 2"};
inline constexpr Phrase kBank3{"bank3\tmacro\t; passage en banque 3", "bank3\tmacro\t; select bank 3"};
inline constexpr Phrase kEepromTitle{"; Initialisation de l'EEPROM", "; EEPROM initialization"};
// On mid-range PICs 0x2100 is where the assembler places data for the EEPROM, so EEPROM address 0
// corresponds to 0x2100 and the data lines must come after this org.
inline constexpr Phrase kEepromOrg{"\torg 0x2100\t; adresse absolue du d\xE9" "but de l'EEPROM",
                                   "\torg 0x2100\t; EEPROM absolute adress"};
// Ends in 0x, so bare hexadecimal digits must follow; a value that brings its own prefix would
// show it twice.
inline constexpr Phrase kAddress{"\t; adresse 0x", "\t; adress 0x"};
inline constexpr Phrase kVariablesTitle{"; D\xE9" "claration des variables", "; General purpose registers"};
inline constexpr Phrase kResetTitle{"; D\xE9" "marrage sur reset", "; Reset vector"};
inline constexpr Phrase kInterruptTitle{"; Routine d'interruption", "; Interrupt routine"};
// Mid-range PICs jump to 0x0004 on every interrupt, so this address is fixed by the hardware and
// is not a layout choice.
inline constexpr Phrase kInterruptVector{"\torg 0x0004\t; vecteur d'interruption", "\torg 0x0004\t; interrupt vector"};
// W has to be stored first, because STATUS can only be copied out through W. movwf changes no
// flag, so STATUS is still intact afterwards.
inline constexpr Phrase kSave{"\tmovwf W_TEMP\t; sauvegarde des registres W et STATUS",
                              "\tmovwf W_TEMP\t; stores W and STATUS"};
inline constexpr Phrase kUserInterrupt{"\t; Routine d'interruption", "\t; Interrupt routine"};
// swapf leaves the flags alone, whereas movf would alter Z. It also exchanges the two nibbles, so
// STATUS comes back right only if STATUS_TEMP was written with its nibbles swapped.
inline constexpr Phrase kRestore{"\tswapf STATUS_TEMP,W\t; restauration des registres STATUS et W",
                                 "\tswapf STATUS_TEMP,W\t; restores STATUS and W"};
// retfie also sets GIE again, which a plain return would not do, leaving interrupts disabled.
inline constexpr Phrase kRetfie{"\tretfie\t; retour d'interruption", "\tretfie\t; return from interrupt"};
inline constexpr Phrase kInitTitle{"; Initialisation", "; Initialization"};
// A symbol of the generated program, not a comment. It differs by language, so the label and each
// goto that targets it must be taken with the same language. It is kept to plain ASCII letters.
inline constexpr Phrase kInitLabel{"initialisation", "initialization"};
inline constexpr Phrase kMainTitle{"; Programme principal", "; Main Program"};
// Like the initialisation label, a real symbol whose definition and uses must share one language;
// the French form drops its accent.
inline constexpr Phrase kMainLabel{"debut_programme", "main_program"};
// Same words as the title but indented by a tab, to mark a place inside the code.
inline constexpr Phrase kMainComment{"\t; Programme principal", "\t; Main Program"};

// Comments of OPTION_REG bits 7 to 4, by choice 0, 1, 2 ("X").
using ThreeChoices = std::array<Phrase, 3>;
// The first index is 7 minus the bit number: INTEDG, bit 6, is row 1. The second is the choice,
// and choice 2 describes the bit as 1, just as choice 1 does, because an unused option keeps the
// register's reset value. [1][2] therefore says INTEDG = 1, not used.
inline constexpr std::array<ThreeChoices, 4> kOptionBits{{
    {{{"\t; bit 7 (/RBPU) = 0 : activation des r\xE9" "sistances de pull-up du port B",
       "\t; bit 7 (/RBPU) = 0 : PORTB pull-ups are enabled"},
      {"\t; bit 7 (/RBPU) = 1 : d\xE9" "sactivation des r\xE9" "sistances de pull-up du port B",
       "\t; bit 7 (/RBPU) = 1 : PORTB pull-ups are disabled"},
      {"\t; bit 7 (/RBPU) = 1 : valeur par d\xE9" "faut (option non utilis\xE9" "e)",
       "\t; bit 7 (/RBPU) = 1 : option not used (1 by default)"}}},
    {{{"\t; bit 6 (INTEDG) = 0 : interruption RB0/INT sur front descendant",
       "\t; bit 6 (INTEDG) = 0 : Interrupt on falling edge of RB0/INT pin"},
      {"\t; bit 6 (INTEDG) = 1 : interruption RB0/INT sur front montant",
       "\t; bit 6 (INTEDG) = 1 : Interrupt on rising edge of RB0/INT pin"},
      {"\t; bit 6 (INTEDG) = 1 : valeur par d\xE9" "faut (option non utilis\xE9" "e)",
       "\t; bit 6 (INTEDG) = 1 : option not used (1 by default)"}}},
    {{{"\t; bit 5 (T0CS) = 0 : l'horloge interne est l'horloge du timer0",
       "\t; bit 5 (T0CS) = 0 : Internal instruction cycle clock"},
      {"\t; bit 5 (T0CS) = 1 : RA4/T0CKI est l'horloge du timer0", "\t; bit 5 (T0CS) = 1 : Transition on RA4/T0CKI pin"},
      {"\t; bit 5 (T0CS) = 1 : valeur par d\xE9" "faut (option non utilis\xE9" "e)",
       "\t; bit 5 (T0CS) = 1 : option not used (1 by default)"}}},
    {{{"\t; bit 4 (T0SE) = 0 : horloge RA4/T0CKI du timer 0 active sur front montant",
       "\t; bit 4 (T0SE) = 0 : low-to-high transition on RA4/T0CKI pin"},
      {"\t; bit 4 (T0SE) = 1 : horloge RA4/T0CKI du timer0 active sur front descendant",
       "\t; bit 4 (T0SE) = 1 : high-to-low transition on RA4/T0CKI pin"},
      {"\t; bit 4 (T0SE) = 1 : valeur par d\xE9" "faut (option non utilis\xE9" "e)",
       "\t; bit 4 (T0SE) = 1 : option not used (1 by default)"}}},
}};

// Rate comments of the prescaler's two users, by choice.
inline constexpr std::array<Phrase, 9> kTimer0Rates{{
    {"\t; Timer0 sans prescaler (1:1)", "\t; Timer0 Rate = 1:1"},
    {"\t; Prescaler du Timer0 = 1:2", "\t; Timer0 Rate = 1:2"},
    {"\t; Prescaler du Timer0 = 1:4", "\t; Timer0 Rate = 1:4"},
    {"\t; Prescaler du Timer0 = 1:8", "\t; Timer0 Rate = 1:8"},
    {"\t; Prescaler du Timer0 = 1:16", "\t; Timer0 Rate = 1:16"},
    {"\t; Prescaler du Timer0 = 1:32", "\t; Timer0 Rate = 1:32"},
    {"\t; Prescaler du Timer0 = 1:64", "\t; Timer0 Rate = 1:64"},
    {"\t; Prescaler du Timer0 = 1:128", "\t; Timer0 Rate = 1:128"},
    {"\t; Prescaler du Timer0 = 1:256", "\t; Timer0 Rate = 1:256"},
}};
// Index n stands for 1:2^n, so 7 gives 1:128. The list is one shorter than Timer0's, since the
// same prescaler bits divide by half as much for the watchdog: 000 means 1:1 here but 1:2 for
// Timer0, whose entry 0 is the case without prescaler. An index valid for Timer0 may thus be out
// of range here.
inline constexpr std::array<Phrase, 8> kWatchdogRates{{
    {"\t; Watchdog sans prescaler (1:1)", "\t; Watchdog Rate = 1:1"},
    {"\t; Prescaler du Watchdog = 1:2", "\t; Watchdog Rate = 1:2"},
    {"\t; Prescaler du Watchdog = 1:4", "\t; Watchdog Rate = 1:4"},
    {"\t; Prescaler du Watchdog = 1:8", "\t; Watchdog Rate = 1:8"},
    {"\t; Prescaler du Watchdog = 1:16", "\t; Watchdog Rate = 1:16"},
    {"\t; Prescaler du Watchdog = 1:32", "\t; Watchdog Rate = 1:32"},
    {"\t; Prescaler du Watchdog = 1:64", "\t; Watchdog Rate = 1:64"},
    {"\t; Prescaler du Watchdog = 1:128", "\t; Watchdog Rate = 1:128"},
}};

// Port pin comments. {port} is A or B, {bit} the bit number, {label} the pin
// label, {level} the level digit. A direction comment ends with the digit and
// meaning of the direction choice (output, input, "X").
inline constexpr Phrase kUnimplemented{"\t; bit {bit} du port {port} : non impl\xE9" "ment\xE9",
                                       "\t; port {port} bit {bit} : unimplemented"};
// Ends with an equals sign and a space, and is completed by an entry of kDirections. Port B, bit
// 0, label RB0 and choice 1 give "port B bit 0 (RB0) = 1 : configured as an input".
inline constexpr Phrase kDirectionHead{"\t; bit {bit} du port {port} ({label}) = ",
                                       "\t; port {port} bit {bit} ({label}) = "};
// Only the French form uses {port}, so whatever fills the template must cope with a value that one
// language leaves out.
inline constexpr Phrase kOutputLevel{"\t; sortie {label} du port {port} au niveau {level}",
                                     "\t; Output : {label} = {level}"};
// Tails for kDirectionHead, without tab or semicolon of their own. The leading digit is the TRIS
// bit, and an unconnected pin reads 1 like an input.
inline constexpr ThreeChoices kDirections{{
    {"0 : configuration en sortie", "0 : configured as an output"},
    {"1 : configuration en entr\xE9" "e", "1 : configured as an input"},
    {"1 : broche non connect\xE9" "e (par d\xE9" "faut, configuration en entr\xE9" "e)",
     "1 : not connected (by default, pin is configured as an input)"},
}};

// Comments of the INTCON enables GIE, EEIE, T0IE, INTE, RBIE, by choice 0, 1.
using TwoChoices = std::array<Phrase, 2>;
// Row 0 is bit 7 and row 4 is bit 3, so the row is 7 minus the bit number. There is no third
// column: a choice of 2 would run past the array. Row 1 suits only chips whose INTCON bit 6 is
// EEIE; interruptsources.cpp tests chip.peie before using that bit.
inline constexpr std::array<TwoChoices, 5> kInterruptEnables{{
    {{{"\t; bit 7 (GIE) = 0 : interdiction globale des interruptions", "\t; bit 7 (GIE) = 0 : Disables all interrupts"},
      {"\t; bit 7 (GIE) = 1 : autorisation globale des interruptions",
       "\t; bit 7 (GIE) = 1 : Enables all unmasked interrupts"}}},
    {{{"\t; bit 6 (EEIE) = 0 : interdiction de l'interruption de fin d'\xE9" "criture de l'EEPROM",
       "\t; bit 6 (EEIE) = 0 : Disables the EE Write Complete interrupt"},
      {"\t; bit 6 (EEIE) = 1 : autorisation de l'interruption de fin d'\xE9" "criture de l'EEPROM",
       "\t; bit 6 (EEIE) = 1 : Enables the EE Write Complete interrupt"}}},
    {{{"\t; bit 5 (T0IE) = 0 : interdiction de l'interruption de d\xE9" "bordement de TMR0",
       "\t; bit 5 (T0IE) = 0 : Disables the TMR0 interrupt"},
      {"\t; bit 5 (T0IE) = 1 : autorisation de l'interruption de d\xE9" "bordement de TMR0",
       "\t; bit 5 (T0IE) = 1 : Enables the TMR0 interrupt"}}},
    {{{"\t; bit 4 (INTE) = 0 : interdiction de l'interruption RB0/INT",
       "\t; bit 4 (INTE) = 0 : Disables the RB0/INT external interrupt"},
      {"\t; bit 4 (INTE) = 1 : autorisation de l'interruption RB0/INT",
       "\t; bit 4 (INTE) = 1 : Enables the RB0/INT external interrupt"}}},
    {{{"\t; bit 3 (RBIE) = 0 : interdiction de l'interruption RB",
       "\t; bit 3 (RBIE) = 0 : Disables the RB port change interrupt"},
      {"\t; bit 3 (RBIE) = 1 : autorisation de l'interruption RB",
       "\t; bit 3 (RBIE) = 1 : Enables the RB port change interrupt"}}},
}};

// The three interrupt flags, always cleared.
inline constexpr std::array<Phrase, 3> kInterruptFlags{{
    {"\t; bit 2 (T0IF) = 0 : effacement du drapeau de l'interruption TMR0",
     "\t; bit 2 (T0IF) = 0 : clear TMR0 Overflow Interrupt Flag bit"},
    {"\t; bit 1 (INTF) = 0 : effacement du drapeau de l'interruption RB0/INT",
     "\t; bit 1 (INTF) = 0 : clear RB0/INT External Interrupt Flag bit"},
    {"\t; bit 0 (RBIF) = 0 : effacement du drapeau de l'interruption RB",
     "\t; bit 0 (RBIF) = 0 : clear RB Port Change Interrupt Flag bit"},
}};

// clang-format on

}  // namespace tavrune::asmtext
