#include "widgets/radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <QGridLayout>
#include <algorithm>

namespace tavrune {

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), layout_(new QGridLayout(this)) {
  group_->setExclusive(true);
  layout_->setSpacing(0);
  layout_->setContentsMargins(8, 2, 4, 2);
  // Toggled, not clicked: an assistive tool's toggle action checks the
  // button without a click, while a click, Space and the arrow keys toggle it too.
  connect(group_, &QButtonGroup::idToggled, this, &RadioGroup::onButtonToggled);
}

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : RadioGroup(parent) {
  setTitle(caption);
  setItems(items);
}

void RadioGroup::setItems(const QStringList& items) {
  setSelection(-1);
  // Buttons are reused so that replacing the texts of a list of the same
  // length (the usual language switch) never deletes a button mid-click.
  while (buttons_.size() > static_cast<std::size_t>(items.size())) {
    QRadioButton* last = buttons_.back();
    buttons_.pop_back();
    group_->removeButton(last);
    delete last;
  }
  for (qsizetype i = 0; i < items.size(); ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (index < buttons_.size()) {
      buttons_[index]->setText(items[i]);
      continue;
    }
    auto* button = new QRadioButton(items[i], this);
    // Items share the height of the group evenly, as in a classic radio group.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    applyStyle(button);
    group_->addButton(button, static_cast<int>(i));
    buttons_.push_back(button);
  }
  placeButtons();
  placeTabStop();
}

QStringList RadioGroup::items() const {
  QStringList texts;
  for (const QRadioButton* button : buttons_) texts.append(button->text());
  return texts;
}

int RadioGroup::count() const { return static_cast<int>(buttons_.size()); }

void RadioGroup::setSelection(int index) {
  if (index < 0 || index >= count()) index = -1;
  // Set first: the toggles below then find nothing new to report.
  selection_ = index;
  if (index >= 0) {
    buttons_[static_cast<std::size_t>(index)]->setChecked(true);
  } else {
    // An exclusive group refuses to uncheck its last checked button.
    group_->setExclusive(false);
    for (QRadioButton* button : buttons_) button->setChecked(false);
    group_->setExclusive(true);
  }
  placeTabStop();
}

void RadioGroup::setItemStyle(const QColor& colour, bool bold) {
  itemColour_ = colour;
  itemBold_ = bold;
  for (QRadioButton* button : buttons_) applyStyle(button);
}

void RadioGroup::setColumns(int columns) {
  columns_ = std::max(1, columns);
  placeButtons();
}

void RadioGroup::placeButtons() {
  // Filled row by row; the rows share the height evenly, the columns the width.
  for (QRadioButton* button : buttons_) layout_->removeWidget(button);
  for (int row = 0; row < layout_->rowCount(); ++row) layout_->setRowStretch(row, 0);
  for (int column = 0; column < layout_->columnCount(); ++column) layout_->setColumnStretch(column, 0);
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const int row = static_cast<int>(i) / columns_;
    const int column = static_cast<int>(i) % columns_;
    layout_->addWidget(buttons_[i], row, column);
    layout_->setRowStretch(row, 1);
    layout_->setColumnStretch(column, 1);
  }
}

QRadioButton* RadioGroup::button(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return buttons_[static_cast<std::size_t>(index)];
}

void RadioGroup::applyStyle(QRadioButton* button) const {
  QFont font = button->font();
  font.setBold(itemBold_);
  button->setFont(font);
  if (!itemColour_.isValid()) {
    button->setPalette(QPalette());  // inherit the group's colours again
    return;
  }
  QPalette palette = button->palette();
  // Only the enabled colour groups: the disabled one keeps the greyed text.
  palette.setColor(QPalette::Active, QPalette::WindowText, itemColour_);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, itemColour_);
  button->setPalette(palette);
}

void RadioGroup::onButtonToggled(int index, bool checked) {
  if (!checked || index == selection_) return;
  selection_ = index;
  placeTabStop();
  emit itemChosen(index);
}

void RadioGroup::placeTabStop() {
  const std::size_t stop = selection_ >= 0 ? static_cast<std::size_t>(selection_) : 0;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    QRadioButton* button = buttons_[i];
    button->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

}  // namespace tavrune
