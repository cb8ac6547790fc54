/*
 * Carries a choice both ways between a radio group and its model field. A chosen item is assigned
 * to the field, and the subscription then brings the field's resulting value back to the group.
 */
#include "steps/choicebinding.h"

#include "widgets/radiogroup.h"

namespace tavrune {

ChoiceBinding::ChoiceBinding(ProjectConfig& project, Field field, RadioGroup* group)
    : QObject(group), project_(project), field_(field), group_(group) {
  subscription_ = project_.subscribe([this](const Change& change) { onChange(change); });
  connect(group_, &RadioGroup::itemChosen, this, [this](int item) { project_.assign(field_, item); });
  refresh();
}

// The subscribed lambda holds this, so it must not outlive the binding.
ChoiceBinding::~ChoiceBinding() { project_.unsubscribe(subscription_); }

void ChoiceBinding::replaceItems(const QStringList& items) {
  // Read first, because the next line overwrites it; the last assign then selects from the new
  // items.
  const int value = project_.choice(field_);
  project_.assign(field_, -1);
  group_->setItems(items);
  project_.assign(field_, value);
}

void ChoiceBinding::refresh() {
  group_->setSelection(project_.choice(field_));
  if (isLevel(field_)) group_->setEnabled(project_.levelEnabled(field_));
}

void ChoiceBinding::onChange(const Change& change) {
  if (change.kind == Change::Kind::Whole) {
    refresh();
    return;
  }
  if (change.field != field_) return;
  if (change.kind == Change::Kind::Choice) group_->setSelection(project_.choice(field_));
  if (change.kind == Change::Kind::Enabled) group_->setEnabled(project_.levelEnabled(field_));
}

}  // namespace tavrune
