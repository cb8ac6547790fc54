#pragma once
// What an edit field accepts: only characters that Windows-1252 can store, so
// that what the user sees in a field is exactly what the rules check and the
// model keeps; optionally minus a few characters a field must never hold.
// EditTextGuard holds a field to that for every way a text can get in.

#include <QObject>
#include <QString>
#include <QValidator>

class QLineEdit;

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

// QLineEdit checks its validator only for keystrokes and pastes. An assistive
// tool's text interface inserts and replaces text without it, and writes into
// a disabled or read-only field as well. The guard treats every change that
// the program did not make through show() as typed: a text the validator
// refuses, or any text for a field that is disabled or read-only, is put back
// to the last text the field took; an accepted one is reported by textTaken.
class EditTextGuard : public QObject {
  Q_OBJECT

 public:
  // Owned by the field; uses the field's validator at the time of each change.
  explicit EditTextGuard(QLineEdit* edit);

  // The program's own text for the field, shown without a check.
  void show(const QString& text);

 signals:
  // The user's text, from whichever route, once the field has taken it.
  void textTaken(const QString& text);

 private:
  void onTextChanged(const QString& text);
  bool takes(const QString& text) const;

  QLineEdit* edit_;
  QString taken_;
  bool showing_ = false;
};

}  // namespace tavrune
