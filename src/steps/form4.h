#pragma once
// Step 4: the direction of each pin of port A. A pin that becomes an output
// enables its level group in step 5; the rule lives in the model.

#include "steps/portstep.h"

namespace tavrune {

class TForm4 : public PortStep {
  Q_OBJECT

 public:
  explicit TForm4(AppContext& context, QWidget* parent = nullptr);

  QGroupBox* GroupBox1TRISA;
  // RA7 to RA5: on the chips that have them.
  RadioGroup* RadioGroup1RA7;
  RadioGroup* RadioGroup1RA6;
  RadioGroup* RadioGroup1RA5;
  RadioGroup* RadioGroup1RA4;
  RadioGroup* RadioGroup1RA3;
  RadioGroup* RadioGroup1RA2;
  RadioGroup* RadioGroup1RA1;
  RadioGroup* RadioGroup1RA0;
  // Beside RA4 on the family: its output is open drain.
  QLabel* LabelRA4note;
};

}  // namespace tavrune
