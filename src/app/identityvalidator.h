#pragma once
// What the step-1 fields accept. The identity texts are stored between the
// "[tag]" records of the project file, so a bracket would cut the record short
// and shift every later value on reopening; and every file of the project is
// Windows-1252, so a character outside it could not be stored at all.

#include <QValidator>

namespace tavrune {

class IdentityTextValidator : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;

  // Invalid for a text with a bracket or a character outside Windows-1252;
  // QLineEdit then refuses the keystroke or the paste that produced it.
  State validate(QString& input, int& pos) const override;
};

}  // namespace tavrune
