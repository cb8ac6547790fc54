#pragma once
// Step 6: the direction of each pin of port B. A pin that becomes an output
// enables its level group in step 7; the rule lives in the model.

#include <vector>

#include "steps/appcontext.h"
#include "widgets/stepwindow.h"

class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tavrune {

class ChoiceBinding;
class PortPins;
class RadioGroup;

class TForm6 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm6(AppContext& context, QWidget* parent = nullptr);
  ~TForm6() override;

  void retranslate(UiLanguage language);
  // The pin diagram that "Brochage" opens.
  void setPinDiagram(QDialog* window);

 signals:
  // "Brochage" on a chip that the pin diagram does not show.
  void pinViewRequested();

 public:
  QGroupBox* GroupBox1TRISB;
  RadioGroup* RadioGroupRB7;
  RadioGroup* RadioGroupRB6;
  RadioGroup* RadioGroupRB5;
  RadioGroup* RadioGroup1RB4;
  RadioGroup* RadioGroupRB3;
  RadioGroup* RadioGroupRB2;
  RadioGroup* RadioGroupRB1;
  RadioGroup* RadioGroupRB0;
  QLabel* Label1;
  QPushButton* Button1brochage;

 private:
  void Button1brochageClick();

  AppContext& context_;
  std::vector<ChoiceBinding*> bindings_;
  PortPins* pins_ = nullptr;
  QDialog* pinDiagram_ = nullptr;
};

}  // namespace tavrune
