#pragma once
// One CCP module's box of step 3 bis: its mode, its compare value, the note
// on Timer1 and the PWM calculator, bound to the module's settings. Its
// texts name the module, so a chip with CCP1 and CCP2 has two alike boxes.

#include <QRect>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

#include "chips/chiptable.h"
#include "steps/appcontext.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace tavrune {

class SettingBinding;

class CcpBox {
 public:
  // The controls are named after the module's number: CCP1's keep the
  // names the catalogue and the tests know (ComboCcp1, EditPwmFrequency),
  // CCP2's are ComboCcp2, EditPwm2Frequency and so on.
  CcpBox(AppContext& context, const CcpModule& module, QWidget* parent, QRect place);

  const CcpModule& module() const { return module_; }
  // The same controls for another chip's module with the same settings.
  void setModule(const CcpModule& module) { module_ = module; }

  // The modes' items and the fixed captions in the language, the bound
  // controls showing their settings again.
  void applyItems(UiLanguage language);
  // The modes name the module's pin ("RB3").
  void showPin(const std::string& pin);
  // The title and the captions that name the module and its registers.
  void showNames();
  // Which controls can be used, the note and the PWM obtained, from the model.
  void showResults();
  // The PWM calculator: the settings for the wanted frequency and duty.
  void calculate();

  QGroupBox* GroupBoxCcp;
  QLabel* LabelCcpMode;
  QComboBox* ComboCcp;
  QLabel* LabelCcpr;
  QSpinBox* SpinCcpr;
  QLabel* LabelCcpNote;
  QLabel* LabelPwmFrequency;
  QLineEdit* EditPwmFrequency;
  QLabel* LabelPwmDuty;
  QLineEdit* EditPwmDuty;
  QPushButton* ButtonPwmCalc;
  QLabel* LabelPwmResult;

 private:
  QString text(std::string_view key) const;
  double fosc() const;

  AppContext& context_;
  CcpModule module_;
  std::vector<SettingBinding*> bindings_;
};

}  // namespace tavrune
