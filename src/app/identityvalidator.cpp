/*
 * Judges the whole text of a field at each edit, answering Acceptable or Invalid, never
 * Intermediate.
 */
#include "app/identityvalidator.h"

#include "widgets/text1252.h"

namespace tavrune {

QValidator::State IdentityTextValidator::validate(QString& input, int& /*pos*/) const {
  if (input.contains(QLatin1Char('[')) || input.contains(QLatin1Char(']'))) return Invalid;
  return fitsWindows1252(input) ? Acceptable : Invalid;
}

}  // namespace tavrune
