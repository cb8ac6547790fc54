#pragma once
// Step 3: the option bits of OPTION_REG and the prescaler. The user picks a
// Timer0 or a watchdog rate; the model's rules derive PSA and PS2PS1PS0,
// which this window only shows, in disabled groups.

#include <vector>

#include "steps/appcontext.h"
#include "widgets/stepwindow.h"

class QGroupBox;
class QLabel;

namespace tavrune {

class ChoiceBinding;
class RadioGroup;

class TForm3 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm3(AppContext& context, QWidget* parent = nullptr);
  ~TForm3() override;

  void retranslate(UiLanguage language);

  QGroupBox* GroupBox1OPTION_REG;
  RadioGroup* RadioGroup1NOT_RBPU;
  RadioGroup* RadioGroup1INTEDG;
  RadioGroup* RadioGroup1T0CS;
  RadioGroup* RadioGroup1T0SE;
  QLabel* Label1;
  QGroupBox* GroupBox1prescaler;
  RadioGroup* RadioGroup1prescalerTmr0;
  RadioGroup* RadioGroup1PS2PS1PS0;
  RadioGroup* RadioGroup1prescalerWDT;
  RadioGroup* RadioGroup1PSA;

 private:
  void showStartupItems();

  AppContext& context_;
  std::vector<ChoiceBinding*> bindings_;
};

}  // namespace tavrune
