#pragma once
// Step 6: the direction of each pin of port B. A pin that becomes an output
// enables its level group in step 7; the rule lives in the model.

#include "steps/portstep.h"

namespace tavrune {

class TForm6 : public PortStep {
  Q_OBJECT

 public:
  explicit TForm6(AppContext& context, QWidget* parent = nullptr);

  QGroupBox* GroupBox1TRISB;
  RadioGroup* RadioGroupRB7;
  RadioGroup* RadioGroupRB6;
  RadioGroup* RadioGroupRB5;
  RadioGroup* RadioGroup1RB4;
  RadioGroup* RadioGroupRB3;
  RadioGroup* RadioGroupRB2;
  RadioGroup* RadioGroupRB1;
  RadioGroup* RadioGroupRB0;
};

}  // namespace tavrune
