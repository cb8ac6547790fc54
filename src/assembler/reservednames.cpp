#include "assembler/reservednames.h"

#include <algorithm>
#include <cctype>

#include "assembler/headersymbols.h"

namespace tavrune {
namespace {

// The 14-bit instruction set, the two old ones the 16F84A still takes, and
// the assembler's special mnemonics that stand for them.
constexpr std::string_view kInstructions[] = {
    "ADDWF", "ANDWF", "CLRF",   "CLRW",   "COMF",   "DECF",   "DECFSZ", "INCF",   "INCFSZ", "IORWF",  "MOVF",
    "MOVWF", "NOP",   "RLF",    "RRF",    "SUBWF",  "SWAPF",  "XORWF",  "BCF",    "BSF",    "BTFSC",  "BTFSS",
    "ADDLW", "ANDLW", "CALL",   "CLRWDT", "GOTO",   "IORLW",  "MOVLW",  "RETFIE", "RETLW",  "RETURN", "SLEEP",
    "SUBLW", "XORLW", "OPTION", "TRIS",   "ADDCF",  "ADDDCF", "B",      "BC",     "BDC",    "BNC",    "BNDC",
    "BNZ",   "BZ",    "CLRC",   "CLRDC",  "CLRZ",   "LCALL",  "LGOTO",  "MOVFW",  "NEGF",   "SETC",   "SETDC",
    "SETZ",  "SKPC",  "SKPDC",  "SKPNC",  "SKPNDC", "SKPNZ",  "SKPZ",   "SUBCF",  "SUBDCF", "TSTF",
};

constexpr std::string_view kDirectives[] = {
    "__BADRAM", "__BADROM", "__CONFIG", "__IDLOCS",  "__MAXRAM",  "__MAXROM",  "ACCESS_OVR", "BANKISEL",
    "BANKSEL",  "CBLOCK",   "CODE",     "CODE_PACK", "CONFIG",    "CONSTANT",  "DA",         "DATA",
    "DB",       "DE",       "DEFINE",   "DT",        "DTM",       "DW",        "ELSE",       "END",
    "ENDC",     "ENDIF",    "ENDM",     "ENDW",      "EQU",       "ERROR",     "ERRORLEVEL", "EXITM",
    "EXPAND",   "EXTERN",   "FILL",     "GLOBAL",    "IDATA",     "IDATA_ACS", "IF",         "IFDEF",
    "IFNDEF",   "INCLUDE",  "LIST",     "LOCAL",     "MACRO",     "MESSG",     "NOEXPAND",   "NOLIST",
    "ORG",      "PAGE",     "PAGESEL",  "PAGESELW",  "PROCESSOR", "RADIX",     "RES",        "SET",
    "SPACE",    "SUBTITLE", "TITLE",    "UDATA",     "UDATA_ACS", "UDATA_OVR", "UDATA_SHR",  "UNDEFINE",
    "VARIABLE", "WHILE",
};

constexpr std::string_view kOperators[] = {"HIGH", "LOW", "UPPER"};

// What the generated source itself defines, French and English.
// With the routine of one block per source: its end and a block per flag,
// and PCLATH's save where the program has pages.
constexpr std::string_view kLabels[] = {
    "initialisation", "initialization", "debut_programme", "main_program", "fin_interruption",
    "end_interrupt", "PCLATH_TEMP", "interruption_T0IF", "interrupt_T0IF", "interruption_TMR0IF",
    "interrupt_TMR0IF", "interruption_INTF", "interrupt_INTF", "interruption_RBIF", "interrupt_RBIF",
    "interruption_EEIF", "interrupt_EEIF", "interruption_CMIF", "interrupt_CMIF", "interruption_RCIF",
    "interrupt_RCIF", "interruption_TXIF", "interrupt_TXIF", "interruption_CCP1IF", "interrupt_CCP1IF",
    "interruption_TMR2IF", "interrupt_TMR2IF", "interruption_TMR1IF", "interrupt_TMR1IF", "interruption_ADIF",
    "interrupt_ADIF", "interruption_PSPIF", "interrupt_PSPIF", "interruption_SSPIF", "interrupt_SSPIF",
    "interruption_BCLIF", "interrupt_BCLIF", "interruption_CCP2IF", "interrupt_CCP2IF",
    // The delay routines' counters.
    "DELAY_C1", "DELAY_C2", "DELAY_C3"};
constexpr std::string_view kMacros[] = {"bank0", "bank1"};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

bool inAnyCase(std::span<const std::string_view> words, std::string_view name) {
  return std::any_of(words.begin(), words.end(),
                     [&](std::string_view w) { return equalsIgnoringCase(w, name); });
}

bool withCase(std::span<const std::string_view> words, std::string_view name) {
  return std::find(words.begin(), words.end(), name) != words.end();
}

ReservedKind kindOf(SymbolKind kind) {
  switch (kind) {
    case SymbolKind::Destination:
      return ReservedKind::Destination;
    case SymbolKind::Register:
      return ReservedKind::Register;
    case SymbolKind::Bit:
      return ReservedKind::Bit;
    case SymbolKind::Configuration:
      return ReservedKind::Configuration;
  }
  return ReservedKind::Register;
}

}  // namespace

std::optional<ReservedKind> reservedKind(std::string_view name, std::string_view processor) {
  for (const HeaderSymbol& symbol : headerSymbols(processor))
    if (symbol.name == name) return kindOf(symbol.kind);
  // Selecting the processor defines __16F84A, which the header tests.
  if (name.size() == processor.size() + 2 && name.starts_with("__") && name.substr(2) == processor)
    return ReservedKind::ProcessorSymbol;
  if (inAnyCase(kInstructions, name)) return ReservedKind::Instruction;
  if (inAnyCase(kDirectives, name)) return ReservedKind::Directive;
  if (inAnyCase(kOperators, name)) return ReservedKind::Operator;
  if (withCase(kLabels, name)) return ReservedKind::Label;
  if (withCase(kMacros, name)) return ReservedKind::Macro;
  return std::nullopt;
}

std::span<const std::string_view> assemblerInstructions() { return kInstructions; }
std::span<const std::string_view> assemblerDirectives() { return kDirectives; }
std::span<const std::string_view> assemblerOperators() { return kOperators; }
std::span<const std::string_view> generatedLabels() { return kLabels; }
std::span<const std::string_view> generatedMacros() { return kMacros; }

}  // namespace tavrune
