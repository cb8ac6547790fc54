#pragma once
// Step 8: the five interrupt enables of INTCON, independent plain choices,
// and the picture of the interrupt logic. On a chip with peripherals, the
// PIE1 and PIE2 enables beside them, bound to the model's settings: each can be
// chosen only while its peripheral is on, and a note says which of those
// enabled GIE or PEIE keeps from having any effect. Below, on every chip,
// the choice of one block per interrupt source in the generated routine.

#include <vector>

#include "steps/appcontext.h"
#include "widgets/stepwindow.h"

class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tavrune {

class ChoiceBinding;
class RadioGroup;
class SettingBinding;

class TForm8 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm8(AppContext& context, QWidget* parent = nullptr);
  ~TForm8() override;

  void retranslate(UiLanguage language);
  // The picture that "Logique des interruptions" opens.
  void setInterruptLogic(QDialog* window);

  QGroupBox* GroupBoxINTCON;
  RadioGroup* RadioGroupGIE;
  RadioGroup* RadioGroupEEIE;
  RadioGroup* RadioGroupT0IE;
  RadioGroup* RadioGroupINTE;
  RadioGroup* RadioGroupRBIE;
  QPushButton* ButtonLogicinterrupt;

  // The PIE1 and PIE2 enables of every chip, highest bit first.
  QGroupBox* GroupBoxPIE1;
  RadioGroup* RadioGroupPSPIE;  // the 16F877A's parallel slave port
  RadioGroup* RadioGroupADIE;  // the 16F88's
  RadioGroup* RadioGroupPIE1EEIE;
  RadioGroup* RadioGroupCMIE;
  RadioGroup* RadioGroupRCIE;
  RadioGroup* RadioGroupTXIE;
  RadioGroup* RadioGroupSSPIE;
  RadioGroup* RadioGroupBCLIE;
  RadioGroup* RadioGroupCCP1IE;
  RadioGroup* RadioGroupTMR2IE;
  RadioGroup* RadioGroupTMR1IE;
  QLabel* LabelPIE1note;

  // One block per interrupt source.
  QCheckBox* CheckBoxDispatch;

 private:
  void ButtonLogicinterruptClick();
  void showChip();
  void showPie1Texts();
  // Which PIE1 and PIE2 enables can be chosen, and the note on those without effect.
  void showPie1();
  void showDispatch();

  AppContext& context_;
  UiLanguage language_;
  std::vector<ChoiceBinding*> bindings_;
  std::vector<SettingBinding*> pie1_;
  int subscription_ = 0;
  QDialog* interruptLogic_ = nullptr;
};

}  // namespace tavrune
