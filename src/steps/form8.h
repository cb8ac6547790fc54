#pragma once
// Step 8: the five interrupt enables of INTCON, independent plain choices,
// and the picture of the interrupt logic.

#include <vector>

#include "steps/appcontext.h"
#include "widgets/stepwindow.h"

class QDialog;
class QGroupBox;
class QPushButton;

namespace tavrune {

class ChoiceBinding;
class RadioGroup;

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

 private:
  void ButtonLogicinterruptClick();
  void showChip();

  AppContext& context_;
  std::vector<ChoiceBinding*> bindings_;
  int subscription_ = 0;
  QDialog* interruptLogic_ = nullptr;
};

}  // namespace tavrune
