#pragma once
// Step 7: the initial level of each output pin of port B. A group is enabled
// exactly while the model's flag says its pin is an output.

#include "steps/portstep.h"

namespace tavrune {

class TForm7 : public PortStep {
  Q_OBJECT

 public:
  explicit TForm7(AppContext& context, QWidget* parent = nullptr);

  QGroupBox* GroupBoxPORTB;
  RadioGroup* RadioGroupRB7;
  RadioGroup* RadioGroupRB6;
  RadioGroup* RadioGroupRB5;
  RadioGroup* RadioGroupRB4;
  RadioGroup* RadioGroupRB3;
  RadioGroup* RadioGroupRB2;
  RadioGroup* RadioGroupRB1;
  RadioGroup* RadioGroupRB0;
};

}  // namespace tavrune
