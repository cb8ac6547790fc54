/*
 * Keeps a line edit to text that its validator accepts. Each textChanged reaches the guard, which
 * asks the field's validator and then either records the text in taken_ and reports it, or writes
 * taken_ back. showing_ marks the guard's own writes, so that they are neither judged nor
 * reported.
 */
#include "widgets/textvalidator.h"

#include "widgets/text1252.h"

#include <QLineEdit>

namespace tavrune {

Windows1252Validator::Windows1252Validator(QObject* parent, QString refused)
    : QValidator(parent), refused_(std::move(refused)) {}

QValidator::State Windows1252Validator::validate(QString& input, int& /*position*/) const {
  for (const QChar c : refused_)
    if (input.contains(c)) return Invalid;
  return fitsWindows1252(input) ? Acceptable : Invalid;
}

EditTextGuard::EditTextGuard(QLineEdit* edit) : QObject(edit), edit_(edit), taken_(edit->text()) {
  connect(edit_, &QLineEdit::textChanged, this, &EditTextGuard::onTextChanged);
}

void EditTextGuard::show(const QString& text) {
  taken_ = text;
  if (edit_->text() == text) return;
  showing_ = true;
  edit_->setText(text);
  showing_ = false;
}

bool EditTextGuard::takes(const QString& text) const {
  if (!edit_->isEnabled() || edit_->isReadOnly()) return false;
  const QValidator* validator = edit_->validator();
  if (!validator) return true;
  QString copy = text;
  int position = static_cast<int>(copy.size());
  // Intermediate passes too, so unfinished typing is kept; the copy absorbs any change the
  // validator makes to its argument.
  return validator->validate(copy, position) != QValidator::Invalid;
}

void EditTextGuard::onTextChanged(const QString& text) {
  if (showing_ || text == taken_) return;
  if (!takes(text)) {
    show(taken_);
    return;
  }
  taken_ = text;
  emit textTaken(text);
}

}  // namespace tavrune
