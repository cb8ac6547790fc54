#pragma once
// The seam between a control and one of the model's integer settings (the
// peripherals' records), as ChoiceBinding is for the radio choices: a user's
// action (a click, a key, an assistive tool's action or value) goes into the
// model through setSetting, where the rules run, and every change of the
// setting (a rule, an opened file, a calculator) comes back to the control
// without running the seam again. A radio group and a list show the setting
// as an item index, a check box as 0 / 1, a spin box as its value.

#include <QObject>

#include <vector>

#include "chips/setting.h"
#include "model/projectconfig.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class QWidget;

namespace tavrune {

class RadioGroup;

class SettingBinding : public QObject {
  Q_OBJECT

 public:
  // Owned by the control. The project must outlive the control.
  SettingBinding(ProjectConfig& project, Setting setting, RadioGroup* group);
  SettingBinding(ProjectConfig& project, Setting setting, QCheckBox* box);
  // One bit of a mask setting (ANSEL's ANn): checked while the bit is set.
  SettingBinding(ProjectConfig& project, Setting setting, int bit, QCheckBox* box);
  SettingBinding(ProjectConfig& project, Setting setting, QComboBox* list);
  SettingBinding(ProjectConfig& project, Setting setting, QSpinBox* spin);
  ~SettingBinding() override;

  Setting setting() const { return setting_; }
  QWidget* control() const { return control_; }

  // Shows the setting's value.
  void refresh();

  // A list whose items stand for these values, in order, rather than for
  // 0, 1, 2...: the channels a PCFG code leaves analog. Shows the value again.
  void setItemValues(std::vector<int> values);

 private:
  void subscribe();
  void take(int value);

  ProjectConfig& project_;
  Setting setting_;
  QWidget* control_;
  int subscription_ = 0;
  bool showing_ = false;
  int bit_ = -1;
  std::vector<int> itemValues_;
};

}  // namespace tavrune
