#pragma once
// What an edit field accepts: only characters that Windows-1252 can store, so
// that what the user sees in a field is exactly what the rules check and the
// model keeps; optionally minus a few characters a field must never hold.

#include <QString>
#include <QValidator>

namespace tavrune {

class Windows1252Validator : public QValidator {
  Q_OBJECT

 public:
  explicit Windows1252Validator(QObject* parent = nullptr, QString refused = {});

  // Invalid for a text with a refused character or one outside Windows-1252;
  // QLineEdit then refuses the keystroke or the paste that produced it.
  State validate(QString& input, int& position) const override;

 private:
  QString refused_;
};

}  // namespace tavrune
