#pragma once
// What each chip's gputils processor header (p16f84a.inc, ...) defines. The
// generated source includes that header, so none of these names may be
// declared again; the assembler compares them with case.

#include <span>
#include <string_view>
#include <vector>

namespace tavrune {

enum class SymbolKind {
  Destination,    // W and F, the destinations of an instruction
  Register,       // a register file: PORTA, TMR0, ...
  Bit,            // a bit of a register: RP0, GIE, C, ...
  Configuration,  // a configuration word symbol: _CP_ON, _XT_OSC, ...
};

struct HeaderSymbol {
  std::string_view name;
  SymbolKind kind;
};

// The header's symbols in its order; empty for a processor without a header here.
std::span<const HeaderSymbol> headerSymbols(std::string_view processor);

// The processors with a header here: "16F84A", ...
std::vector<std::string_view> headerProcessors();

}  // namespace tavrune
