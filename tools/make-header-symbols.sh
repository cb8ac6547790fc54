#!/usr/bin/env bash
# Writes src/assembler/headersymbols.cpp: every symbol that gputils' processor
# header of each chip defines, with the kind its section gives it. Run it when a
# chip is added or gputils changes; tests/assembler checks the file against the
# installed headers.
set -euo pipefail
cd "$(dirname "$0")/.."
headers=${GPUTILS_HEADERS:-/usr/share/gputils/header}
chips=(16F84A 16F627A 16F628A 16F648A 16F87 16F88 16F876A 16F877A)
out=src/assembler/headersymbols.cpp

{
  cat <<'HEAD'
// Made by tools/make-header-symbols.sh from gputils' processor headers; do not
// edit by hand. tests/assembler checks it against the installed headers.
#include "assembler/headersymbols.h"

#include <algorithm>

namespace tavrune {
namespace {

using enum SymbolKind;

// clang-format off
HEAD
  for chip in "${chips[@]}"; do
    lower=$(tr 'A-Z' 'a-z' <<<"$chip")
    echo "constexpr HeaderSymbol k$chip[] = {"
    # Symbols before the register files are the destinations W and F; the
    # "... Bits" sections hold bits; everything from "Configuration Bits" on
    # is a configuration symbol.
    awk '
      /^;-+ *Register Files/ { kind = "Register" }
      /^;-+ *[A-Za-z0-9_]+ Bits/ { kind = "Bit" }
      /^; +Configuration Bits/ { kind = "Configuration" }
      /^[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]+EQU[ \t]/ {
        printf "    {\"%s\", %s},\n", $1, kind == "" ? "Destination" : kind
      }' "$headers/p$lower.inc"
    echo "};"
    echo
  done
  cat <<'TAIL'
// clang-format on

struct Chip {
  std::string_view processor;
  std::span<const HeaderSymbol> symbols;
};

constexpr Chip kChips[] = {
TAIL
  for chip in "${chips[@]}"; do echo "    {\"$chip\", k$chip},"; done
  cat <<'TAIL'
};

}  // namespace

std::span<const HeaderSymbol> headerSymbols(std::string_view processor) {
  const auto* chip = std::find_if(std::begin(kChips), std::end(kChips),
                                  [&](const Chip& c) { return c.processor == processor; });
  return chip == std::end(kChips) ? std::span<const HeaderSymbol>{} : chip->symbols;
}

std::vector<std::string_view> headerProcessors() {
  std::vector<std::string_view> names;
  for (const Chip& c : kChips) names.push_back(c.processor);
  return names;
}

}  // namespace tavrune
TAIL
} >"$out"
echo "wrote $out"
