#pragma once
// The cycle calculator of step 2: turns the oscillator frequency typed in Edit1
// (MHz) into the instruction-cycle frequency (Edit2, MHz) and the length of one
// cycle (Edit3, microseconds). It works on the three texts only, never on the
// project. Numbers use the regional decimal separator, passed in by the window.

#include <optional>
#include <string>
#include <string_view>

#include "rules/steperror.h"

namespace tavrune {

// Shown at start and after an error, with a comma whatever the separator.
inline constexpr std::string_view kCycleEdit1Initial = "20";
inline constexpr std::string_view kCycleEdit2Initial = "5";
inline constexpr std::string_view kCycleEdit3Initial = "0,2";

// Blanks, an optional sign, digits with an optional separator and digits (a
// lone separator reads as 0), an optional E or e with an optional sign and
// digits, blanks. Tabs and the other decimal character are refused. A value
// beyond the range of a double reads as an infinity or as 0 of its sign.
// A separator that cannot serve (a digit, sign, E, blank, NUL) counts as ".".
std::optional<double> readDecimal(std::string_view text, char separator);

// General format with 15 significant digits: fixed notation for magnitudes
// from 0.0001 up to below 1E15, otherwise "2,5E-5" / "4E20". Zero gives "0";
// infinities and NaN give "INF", "-INF" and "NAN".
std::string formatGeneral(double value, char separator);

// The texts to put in Edit1, Edit2 and Edit3 after "Calculer", and the error to
// report if any. On success Edit1 keeps the typed text; on an error all three
// go back to their initial texts.
struct CycleResult {
  std::string edit1;
  std::string edit2;
  std::string edit3;
  std::optional<StepError> error;
};

// Error 2.1 when the text is not a number (or a result cannot be represented),
// error 2.0 when it is not in 0 < f <= 20; a number beyond the range of a double
// is out of that range and so gives 2.0.
CycleResult calculateCycle(std::string_view edit1, char separator);

}  // namespace tavrune
