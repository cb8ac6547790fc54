#pragma once
// The checks and rules behind the windows of steps 2, 9 and 10, free of any
// toolkit. A window passes in the texts of its edit fields, gets back the texts
// to show and, when a check failed, the error to report; the rules change the
// project only when every check passed.

#include <string>

namespace tavrune {

// A numbered step error: shown in a message box titled "Error 9.4" with an
// English text, in both interface languages.
struct StepError {
  std::string number;  // "9.4"
  std::string text;    // "Name already used !"

  std::string title() const { return "Error " + number; }
  bool operator==(const StepError&) const = default;
};

}  // namespace tavrune
