#pragma once
// A user's code put into a generated source by hand, as a user does in an
// editor, for the tests of regenerating with --keep-code.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "generator/asmsource.h"
#include "model/projectconfig.h"
#include "support/exampleproject.h"
#include "support/portfields.h"

namespace tavrune::testing_support {

inline std::string mainLabel(UiLanguage l) {
  return l == UiLanguage::French ? "debut_programme" : "main_program";
}

// The bytes of the source generated for p, as the file holds them.
inline std::string sourceOf(const ProjectConfig& p, UiLanguage l) {
  return joinAsmLines(BuildAsmSource(p, l).lines);
}

// The worked example after the user changed the project: RB0 an output at level 1.
inline ProjectConfig withRb0Output() {
  ProjectConfig p = exampleProject();
  p.assign(trisB(kPortBPins - 1), 0);
  p.assign(portB(kPortBPins - 1), 1);
  return p;
}

// Replaces the one occurrence of what; a test whose text is not there, or is
// there more than once, fails.
inline std::string replaceOnce(std::string text, const std::string& what, const std::string& with) {
  const std::size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << "not in the text: " << what;
  EXPECT_EQ(text.find(what, at + 1), std::string::npos) << "more than once: " << what;
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

inline std::string crLfLines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& line : lines) s += line + "\r\n";
  return s;
}

// A generated source (CR LF line ends) with the user's lines in place of the
// placeholder of each place: the routine's comment line with what follows it
// up to the restore (the flags' comments), and the main program's lines
// after its label.
inline std::string withUserCode(const std::string& source, UiLanguage l,
                                const std::vector<std::string>& interrupt,
                                const std::vector<std::string>& main) {
  const bool fr = l == UiLanguage::French;
  const std::string isrComment = fr ? "\t; Routine d'interruption" : "\t; Interrupt routine";
  const std::string mainComment = fr ? "\t; Programme principal" : "\t; Main Program";
  std::string s = source;
  const std::size_t from = s.find("\r\n\r\n" + isrComment + "\r\n");
  // A routine of one block per source has no such place: nothing to put there.
  if (!interrupt.empty()) {
    EXPECT_NE(from, std::string::npos) << "no interrupt routine placeholder";
  }
  if (from != std::string::npos) {
    const std::size_t pclath = s.find("\r\n\tmovf PCLATH_TEMP,W", from);
    const std::size_t restore = std::min(pclath, s.find("\r\n\tswapf STATUS_TEMP,W", from));
    s.replace(from + 2, restore + 2 - (from + 2), crLfLines(interrupt));
  }
  // What follows the main program (the delay routines, END) stays.
  const std::string label = mainLabel(l);
  return replaceOnce(s, label + "\r\n\r\n" + mainComment + "\r\n\r\n\tgoto " + label + "\r\n\r\n",
                     label + "\r\n" + crLfLines(main));
}

// A source with one block per interrupt source, with the user's lines in
// place of the placeholder comment of the block of flag.
inline std::string withBlockCode(const std::string& source, UiLanguage l, std::string_view flag,
                                 const std::vector<std::string>& lines) {
  const std::string placeholder =
      (l == UiLanguage::French ? "\t; Votre code pour " : "\t; Your code for ") + std::string(flag) + "\r\n";
  return replaceOnce(source, placeholder, crLfLines(lines));
}

}  // namespace tavrune::testing_support
