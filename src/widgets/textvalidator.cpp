#include "widgets/textvalidator.h"

#include "widgets/text1252.h"

namespace tavrune {

Windows1252Validator::Windows1252Validator(QObject* parent, QString refused)
    : QValidator(parent), refused_(std::move(refused)) {}

QValidator::State Windows1252Validator::validate(QString& input, int& /*position*/) const {
  for (const QChar c : refused_)
    if (input.contains(c)) return Invalid;
  return fitsWindows1252(input) ? Acceptable : Invalid;
}

}  // namespace tavrune
