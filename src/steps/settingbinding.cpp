#include "steps/settingbinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include <algorithm>
#include <utility>

#include "widgets/radiogroup.h"

namespace tavrune {

SettingBinding::SettingBinding(ProjectConfig& project, Setting setting, RadioGroup* group)
    : QObject(group), project_(project), setting_(setting), control_(group) {
  connect(group, &RadioGroup::itemChosen, this, [this](int item) { take(item); });
  subscribe();
}

SettingBinding::SettingBinding(ProjectConfig& project, Setting setting, QCheckBox* box)
    : QObject(box), project_(project), setting_(setting), control_(box) {
  // toggled, not clicked: an assistive tool's toggle action checks the box
  // without a click; refresh() toggles it too, and take() ignores that.
  connect(box, &QCheckBox::toggled, this, [this](bool checked) { take(checked ? 1 : 0); });
  subscribe();
}

SettingBinding::SettingBinding(ProjectConfig& project, Setting setting, int bit, QCheckBox* box)
    : QObject(box), project_(project), setting_(setting), control_(box), bit_(bit) {
  connect(box, &QCheckBox::toggled, this, [this](bool checked) {
    const int mask = 1 << bit_;
    const int value = project_.setting(setting_);
    take(checked ? value | mask : value & ~mask);
  });
  subscribe();
}

SettingBinding::SettingBinding(ProjectConfig& project, Setting setting, QComboBox* list)
    : QObject(list), project_(project), setting_(setting), control_(list) {
  connect(list, &QComboBox::activated, this, [this](int item) {
    if (itemValues_.empty()) {
      take(item);
    } else if (item >= 0 && item < static_cast<int>(itemValues_.size())) {
      take(itemValues_[static_cast<std::size_t>(item)]);
    }
  });
  subscribe();
}

SettingBinding::SettingBinding(ProjectConfig& project, Setting setting, QSpinBox* spin)
    : QObject(spin), project_(project), setting_(setting), control_(spin) {
  // Arrows, typing and an assistive tool's value all end in valueChanged.
  connect(spin, &QSpinBox::valueChanged, this, [this](int value) { take(value); });
  subscribe();
}

SettingBinding::~SettingBinding() { project_.unsubscribe(subscription_); }

void SettingBinding::subscribe() {
  subscription_ = project_.subscribe([this](const Change& change) {
    if (change.kind == Change::Kind::Whole || change.kind == Change::Kind::Chip ||
        (change.kind == Change::Kind::Setting && change.setting == setting_))
      refresh();
  });
  refresh();
}

void SettingBinding::take(int value) {
  if (showing_) return;
  project_.setSetting(setting_, value);
  // The model may have refused or clamped the value: show what it holds.
  refresh();
}

void SettingBinding::setItemValues(std::vector<int> values) {
  itemValues_ = std::move(values);
  refresh();
}

void SettingBinding::refresh() {
  const int value = project_.setting(setting_);
  showing_ = true;
  if (auto* group = qobject_cast<RadioGroup*>(control_)) {
    group->setSelection(value);
  } else if (auto* box = qobject_cast<QCheckBox*>(control_)) {
    box->setChecked(bit_ >= 0 ? (value >> bit_ & 1) != 0 : value != 0);
  } else if (auto* list = qobject_cast<QComboBox*>(control_)) {
    int item = value < list->count() ? value : -1;
    if (!itemValues_.empty()) {
      const auto found = std::find(itemValues_.begin(), itemValues_.end(), value);
      item = found == itemValues_.end() ? -1 : static_cast<int>(found - itemValues_.begin());
    }
    list->setCurrentIndex(item);
  } else if (auto* spin = qobject_cast<QSpinBox*>(control_)) {
    // Setting the value it has would write its text again while the user
    // types in it ("0xc" becoming "0x0C"), and the next key would land
    // before the digit.
    if (spin->value() != value) spin->setValue(value);
  }
  showing_ = false;
}

}  // namespace tavrune
