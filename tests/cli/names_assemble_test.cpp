// gpasm judges the names step 9 lets through: over a word list (the chip
// header's symbols, the assembler's words in three cases, the generated
// labels, every name of one or two characters and a few thousand random
// ones), every name the check accepts is declared and used in a source that
// gpasm assembles, in both languages; so every name gpasm refuses is refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "assembler/headersymbols.h"
#include "assembler/reservednames.h"
#include "cli/process.h"
#include "generator/asmsource.h"
#include "rules/variablerules.h"
#include "support/exampleproject.h"
#include "support/tempfolder.h"

namespace tavrune {
namespace {

constexpr std::string_view kFirst = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";
constexpr std::string_view kLater = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_0123456789";

std::string inCase(std::string_view word, int (*convert)(int)) {
  std::string s(word);
  std::transform(s.begin(), s.end(), s.begin(),
                 [&](unsigned char c) { return static_cast<char>(convert(c)); });
  return s;
}

std::set<std::string> wordList() {
  std::set<std::string> words;
  for (const HeaderSymbol& s : headerSymbols("16F84A")) {
    words.emplace(s.name);
    words.insert(inCase(s.name, ::tolower));
  }
  words.insert("__16F84A");
  words.insert("__16f84a");
  for (auto list : {assemblerInstructions(), assemblerDirectives(), assemblerOperators(), generatedLabels(),
                    generatedMacros()}) {
    for (std::string_view w : list) {
      std::string capitalised = inCase(w, ::tolower);
      capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
      words.insert({inCase(w, ::toupper), inCase(w, ::tolower), capitalised});
    }
  }
  for (char a : kFirst) {
    words.emplace(1, a);
    for (char b : kLater) words.insert(std::string{a, b});
  }
  std::mt19937 random(24);
  auto pick = [&](std::string_view from) { return from[random() % from.size()]; };
  for (int i = 0; i < 3000; ++i) {
    std::string name(1, pick(kFirst));
    for (std::size_t n = random() % 16; n > 0; --n) name += pick(kLater);
    words.insert(name);
  }
  return words;
}

class NamesAssembleTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { gpasm_ = testing_support::findExecutable("gpasm").value_or("").string(); }

  // gpasm's complaint about the source of the example project whose user
  // variables are names, in language; empty when it assembles.
  static std::string complaint(const std::vector<std::string>& names, UiLanguage language) {
    ProjectConfig p = testing_support::exampleProject();
    p.setNbVariables(2 + static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
      const int row = 2 + static_cast<int>(i);
      p.setGprName(row, names[i]);
      // Declared in the CBLOCK, then cleared or loaded in the initialisation.
      p.setGprValue(row, i % 2 ? "5A" : "00");
    }
    testing_support::TempFolder dir;
    if (!dir.isValid() ||
        !testing_support::putFile(dir / "t.asm", joinAsmLines(BuildAsmSource(p, language).lines)))
      return "cannot write the source";
    testing_support::ProcessOptions inDir;
    inDir.workingDirectory = dir.path();
    const auto run = testing_support::runProcess(gpasm_, {"-q", "t.asm"}, inDir);
    if (run.finished && run.exitCode == 0) return {};
    return "gpasm exit " + std::to_string(run.exitCode) + ": " + run.out + run.err;
  }

  static inline std::string gpasm_;
};

TEST_F(NamesAssembleTest, EveryNameTheCheckAcceptsAssembles) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  const ProjectConfig fresh;
  std::vector<std::string> accepted;
  std::size_t refused = 0;
  for (const std::string& name : wordList()) {
    if (variableNameFault(fresh, name, -1) == 0)
      accepted.push_back(name);
    else
      ++refused;
  }
  // Everything the header, the assembler and the source define is among them.
  EXPECT_GT(refused, 400u);
  EXPECT_GT(accepted.size(), 6000u);

  constexpr std::size_t kPerProject = kGprRows - 2;
  for (std::size_t begin = 0; begin < accepted.size(); begin += kPerProject) {
    const std::vector<std::string> batch(
        accepted.begin() + static_cast<std::ptrdiff_t>(begin),
        accepted.begin() + static_cast<std::ptrdiff_t>(std::min(begin + kPerProject, accepted.size())));
    for (UiLanguage language : {UiLanguage::French, UiLanguage::English})
      EXPECT_EQ(complaint(batch, language), "") << "names from " << batch.front() << " to " << batch.back();
  }
}

// The judge itself: a name the check refuses, put in the table as a file
// could, breaks the source, so the test above would see an accepted one.
TEST_F(NamesAssembleTest, GpasmRefusesWhatTheCheckRefuses) {
  ASSERT_FALSE(gpasm_.empty()) << "gpasm (gputils) is not installed";
  for (const char* name : {"PORTA", "TMR0", "RP0", "GIE", "EEDATA", "INDF", "C", "Z", "W", "F", "DC",
                           "__16F84A", "list", "CBLOCK", "Errorlevel", "high", "main_program", "bank1"}) {
    const ProjectConfig fresh;
    EXPECT_NE(variableNameFault(fresh, name, -1), 0) << name;
    EXPECT_NE(complaint({name}, UiLanguage::English), "") << name;
  }
  // In French the French label; the English ones then stay free for gpasm.
  EXPECT_NE(complaint({"debut_programme"}, UiLanguage::French), "");
}

}  // namespace
}  // namespace tavrune
