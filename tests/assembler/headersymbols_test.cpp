// The symbol table against the gputils headers installed here: the same
// names in the same order, with the kind the header's section gives them. A
// new gputils or a new chip shows here first; tools/make-header-symbols.sh
// makes the table again.

#include "assembler/headersymbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tavrune {
namespace {

// The processor name is lowercased to match the header's file name: "16F84A" gives "/p16f84a.inc"
// under the headers folder.
std::string headerPath(std::string_view processor) {
  std::string name(processor);
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::string(TAVRUNE_GPUTILS_HEADERS) + "/p" + name + ".inc";
}

// Every "NAME EQU value" of the header, in order.
std::vector<std::string> equatesOf(const std::string& path) {
  // A file that cannot be opened gives an empty list, not an error, so the caller has to check for
  // that.
  std::ifstream in(path);
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string name, equ;
    // The value itself is not looked at. ";C EQU 1" reads ";C" as the name and is dropped by the
    // semicolon test; "; C EQU 1" fails earlier, its second word being "C".
    if (words >> name >> equ && equ == "EQU" && name[0] != ';') names.push_back(name);
  }
  return names;
}

TEST(HeaderSymbolsTest, EveryChipMatchesItsInstalledHeader) {
  ASSERT_EQ(headerProcessors(),
            (std::vector<std::string_view>{"16F84A", "16F627A", "16F628A", "16F648A", "16F87", "16F88", "16F876A",
                                           "16F877A"}));
  for (std::string_view processor : headerProcessors()) {
    SCOPED_TRACE(std::string(processor));
    const std::vector<std::string> expected = equatesOf(headerPath(processor));
    // Without this stop, a missing header would show up only as a long list mismatch.
    ASSERT_FALSE(expected.empty()) << headerPath(processor) << " is missing (gputils-common)";
    std::vector<std::string> table;
    for (const HeaderSymbol& s : headerSymbols(processor)) table.emplace_back(s.name);
    // Comparing whole vectors also catches a wrong order, a duplicate or a missing name. EXPECT
    // lets the remaining chips still be compared.
    EXPECT_EQ(table, expected);
  }
}

// The test above compares names only; the kinds are checked here, on sample rows.
TEST(HeaderSymbolsTest, KindsFollowTheHeaderSections) {
  struct Row {
    std::string_view processor, name;
    SymbolKind kind;
  };
  const Row rows[] = {
      {"16F84A", "W", SymbolKind::Destination},
      {"16F84A", "F", SymbolKind::Destination},
      {"16F84A", "INDF", SymbolKind::Register},
      {"16F84A", "OPTION_REG", SymbolKind::Register},
      {"16F84A", "EECON2", SymbolKind::Register},
      {"16F84A", "C", SymbolKind::Bit},
      {"16F84A", "RP0", SymbolKind::Bit},
      {"16F84A", "EEIE", SymbolKind::Bit},
      {"16F84A", "TRISB7", SymbolKind::Bit},
      {"16F84A", "EEIF", SymbolKind::Bit},
      {"16F84A", "_CONFIG", SymbolKind::Configuration},
      {"16F84A", "_XT_OSC", SymbolKind::Configuration},
      {"16F84A", "_IDLOC3", SymbolKind::Configuration},
      {"16F628A", "CMCON", SymbolKind::Register},
      {"16F628A", "PIE1", SymbolKind::Register},
      {"16F628A", "PEIE", SymbolKind::Bit},
      {"16F648A", "_LVP_OFF", SymbolKind::Configuration},
      {"16F627A", "VRCON", SymbolKind::Register},
      {"16F877A", "TRISE", SymbolKind::Register},
      {"16F877A", "PSPMODE", SymbolKind::Bit},
      {"16F876A", "SSPADD", SymbolKind::Register},
      {"16F876A", "_WRT_1FOURTH", SymbolKind::Configuration},
  };
  for (const Row& row : rows) {
    const auto symbols = headerSymbols(row.processor);
    const auto found = std::find_if(symbols.begin(), symbols.end(),
                                    [&](const HeaderSymbol& s) { return s.name == row.name; });
    // This must be an ASSERT, since the next check dereferences the iterator.
    ASSERT_NE(found, symbols.end()) << row.processor << " " << row.name;
    EXPECT_EQ(found->kind, row.kind) << row.processor << " " << row.name;
  }
  // A processor outside the table yields an empty result.
  EXPECT_TRUE(headerSymbols("16F690").empty());
  // The 16F876A has no port D.
  const auto f876 = headerSymbols("16F876A");
  // An empty table would pass this too; the 16F876A rows above show that it has entries.
  EXPECT_TRUE(std::none_of(f876.begin(), f876.end(), [](const HeaderSymbol& s) { return s.name == "PORTD"; }));
}

}  // namespace
}  // namespace tavrune
