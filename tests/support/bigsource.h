#pragma once
// The large case of regenerating: a project with all 68 variables, and its
// generated source with 2000 lines of the user's code typed into the main
// program and the interrupt routine, for the benchmarks.

#include <string>

#include "generator/asmsource.h"
#include "model/projectconfig.h"
#include "support/exampleproject.h"

namespace tavrune::testing_support {

inline ProjectConfig sixtyEightVariables() {
  ProjectConfig p = exampleProject();
  p.setNbVariables(kGprRows);
  for (int r = 2; r < kGprRows; ++r) {
    p.setGprName(r, "variable_" + std::to_string(r));
    p.setGprValue(r, hex2(r));
  }
  return p;
}

// 1900 lines in the main program (a loop over the variables) and 100 in the
// interrupt routine, in the French source of p.
inline std::string sourceWithUserCode(const ProjectConfig& p, int lines = 2000) {
  std::string s = joinAsmLines(BuildAsmSource(p, UiLanguage::French).lines);
  std::string isr;
  for (int i = 0; i < lines / 20; ++i) isr += "\tincf variable_" + std::to_string(2 + i % 66) + ",f\r\n";
  std::string main;
  for (int i = 0; i < lines - lines / 20; ++i)
    main += i % 2 ? "\tdecfsz variable_" + std::to_string(2 + i % 66) + ",f\t; user's loop\r\n" : "\tnop\r\n";
  const std::string save = "\tmovwf STATUS_TEMP\r\n";
  s.insert(s.find(save) + save.size(), isr);
  const std::string label = "\r\ndebut_programme\r\n";
  s.insert(s.find(label) + label.size(), main);
  return s;
}

}  // namespace tavrune::testing_support
