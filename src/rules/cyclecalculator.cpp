/*
 * Reads a typed frequency, derives the two cycle values and writes them back as text.
 * calculateCycle drives the rest: readDecimal parses the text, the limits are tested, then
 * formatGeneral prints both results with the same separator. Parsing and printing go through
 * from_chars and to_chars with a point, and the caller's separator is swapped in or out around
 * them. Nothing is kept between calls.
 */
#include "rules/cyclecalculator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tavrune {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The refused characters already have a meaning in a number, so accepting one would make the text
// ambiguous. Reader and formatter both pass through here and so agree on the replacement.
char usableSeparator(char separator) {
  const bool taken = separator == '\0' || separator == ' ' || separator == '+' || separator == '-' ||
                     separator == 'E' || separator == 'e' || isDigit(separator);
  return taken ? '.' : separator;
}

// Moves i past the run of digits and returns a view into text, which must outlive it. Without a
// digit the view is empty and i stays put.
std::string_view digitsAt(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  return text.substr(start, i - start);
}

// Decimal exponent of the leading non-zero digit; only its sign matters, to
// tell an overflow from an underflow, so the typed exponent is held to a range
// that cannot overflow the sum.
long long leadingExponent(std::string_view intDigits, std::string_view fracDigits, bool expNegative,
                          std::string_view expDigits) {
  long long exponent = 0;
  // Capping after each digit keeps the next multiplication far inside long long, however many
  // digits were typed.
  for (char c : expDigits) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
  if (expNegative) exponent = -exponent;
  const std::string all = std::string(intDigits) + std::string(fracDigits);
  // Called only when the number is out of range, so a non-zero digit exists. For "0" and "05" the
  // lead is at index 2 and the result is 1 - 1 - 2 = -2, as 0.05 is 5E-2.
  const std::size_t lead = all.find_first_not_of('0');
  return static_cast<long long>(intDigits.size()) - 1 - static_cast<long long>(lead) + exponent;
}

StepError outOfLimit() { return {"2.0", "Value except limit !"}; }
StepError notANumber() { return {"2.1", "Nonvalid value !"}; }

CycleResult reset(StepError error) {
  return {std::string(kCycleEdit1Initial), std::string(kCycleEdit2Initial), std::string(kCycleEdit3Initial),
          std::move(error)};
}

}  // namespace

std::optional<double> readDecimal(std::string_view text, char separator) {
  separator = usableSeparator(separator);
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  // Either sign is consumed; only a minus is remembered.
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::string_view intDigits = digitsAt(text, i);
  bool hasSeparator = false;
  std::string_view fracDigits;
  if (i < n && text[i] == separator) {
    hasSeparator = true;
    ++i;
    fracDigits = digitsAt(text, i);
  }
  if (intDigits.empty() && !hasSeparator) return std::nullopt;
  bool expNegative = false;
  std::string_view expDigits;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
    expDigits = digitsAt(text, i);
  }
  while (i < n && text[i] == ' ') ++i;
  // Whatever the grammar did not consume refuses the whole text: "1 2" stops at the 2.
  if (i != n) return std::nullopt;

  // Rebuilt in the one form from_chars reads, which ignores the C locale that
  // the toolkit may have set to the user's.
  std::string plain = intDigits.empty() ? std::string("0") : std::string(intDigits);
  // An empty fraction adds no point, so "3," becomes "3", while ",5" becomes "0.5".
  if (!fracDigits.empty()) plain += '.' + std::string(fracDigits);
  // An E without digits after it is dropped, so "2E" reads as 2.
  if (!expDigits.empty()) plain += (expNegative ? "e-" : "e") + std::string(expDigits);

  double value = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // from_chars leaves value untouched here and does not tell too large from too small, so the
  // exponent of the leading digit decides.
  if (ec == std::errc::result_out_of_range) {
    value = leadingExponent(intDigits, fracDigits, expNegative, expDigits) > 0
                ? std::numeric_limits<double>::infinity()
                : 0.0;
  } else if (ec != std::errc{} || end != plain.data() + plain.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::string formatGeneral(double value, char separator) {
  separator = usableSeparator(separator);
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  // to_chars rounds correctly to 15 significant digits: "d.dddddddddddddde-xx".
  std::array<char, 32> buffer{};
  // The longest text is 21 characters, 16 for the digits and point and 5 for an exponent such as
  // "e-308", so the buffer suffices.
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                     std::chars_format::scientific, 14);
  const std::string_view sci(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
  const std::size_t ePos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, ePos))
    if (isDigit(c)) digits += c;
  std::string_view expText = sci.substr(ePos + 1);
  // from_chars does not accept a leading plus, which to_chars writes for exponents of zero or
  // more.
  if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
  int exp10 = 0;
  std::from_chars(expText.data(), expText.data() + expText.size(), exp10);
  digits.erase(digits.find_last_not_of('0') + 1);

  // The value is 0.d1 d2 ... dn times ten to the power e.
  const int e = exp10 + 1;
  const int count = static_cast<int>(digits.size());
  std::string out = value < 0 ? "-" : "";
  // The lower end, e = -3, is 0.0001: "0", the separator, three zeros, then the digit 1.
  if (e >= -3 && e <= 15) {
    if (e <= 0) {
      out += '0';
      out += separator;
      out.append(static_cast<std::size_t>(-e), '0');
      out += digits;
    } else if (count <= e) {
      // 20 has the digits "2" and e = 2, so one zero is appended.
      out += digits;
      out.append(static_cast<std::size_t>(e - count), '0');
    } else {
      // 12.5 has the digits "125" and e = 2, so the separator goes after "12".
      out += digits.substr(0, static_cast<std::size_t>(e));
      out += separator;
      out += digits.substr(static_cast<std::size_t>(e));
    }
  } else {
    out += digits[0];
    if (count > 1) {
      out += separator;
      out += digits.substr(1);
    }
    out += 'E';
    // One digit stands before the separator here, hence e - 1: 0.000025 has e = -4 and prints
    // exponent -5.
    if (e - 1 < 0) out += '-';
    out += std::to_string(std::abs(e - 1));
  }
  return out;
}

CycleResult calculateCycle(std::string_view edit1, char separator) {
  const std::optional<double> f = readDecimal(edit1, separator);
  if (!f) return reset(notANumber());
  // A number too large for a double arrives as infinity and one too small as 0, so both get the
  // limit error.
  if (!(*f > 0) || *f > 20) return reset(outOfLimit());
  // One instruction cycle takes four oscillator periods: 20 MHz gives 5 MHz and 0.2 microseconds.
  const double cycleFrequency = *f * 0.25;
  const double cycleLength = 4 / *f;
  // A frequency in the subnormal range passes the limit test but its period
  // does not fit a double.
  if (!std::isfinite(cycleFrequency) || !std::isfinite(cycleLength)) return reset(notANumber());
  return {std::string(edit1), formatGeneral(cycleFrequency, separator), formatGeneral(cycleLength, separator),
          std::nullopt};
}

}  // namespace tavrune
