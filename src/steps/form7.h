#pragma once
// Step 7: the initial level of each output pin of port B. A group is enabled
// exactly while the model's flag says its pin is an output.

#include <vector>

#include "steps/appcontext.h"
#include "widgets/stepwindow.h"

class QGroupBox;

namespace tavrune {

class ChoiceBinding;
class PortPins;
class RadioGroup;

class TForm7 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm7(AppContext& context, QWidget* parent = nullptr);
  ~TForm7() override;

  void retranslate(UiLanguage language);

  QGroupBox* GroupBoxPORTB;
  RadioGroup* RadioGroupRB7;
  RadioGroup* RadioGroupRB6;
  RadioGroup* RadioGroupRB5;
  RadioGroup* RadioGroupRB4;
  RadioGroup* RadioGroupRB3;
  RadioGroup* RadioGroupRB2;
  RadioGroup* RadioGroupRB1;
  RadioGroup* RadioGroupRB0;

 private:
  AppContext& context_;
  std::vector<ChoiceBinding*> bindings_;
  PortPins* pins_ = nullptr;
};

}  // namespace tavrune
