#pragma once
// Step 5: the initial level of each output pin of port A. A group is enabled
// exactly while the model's flag says its pin is an output.

#include "steps/portstep.h"

namespace tavrune {

class TForm5 : public PortStep {
  Q_OBJECT

 public:
  explicit TForm5(AppContext& context, QWidget* parent = nullptr);

  QGroupBox* GroupBoxPORTA;
  // RA7 to RA5: on the chips that have them.
  RadioGroup* RadioGroup1RA7;
  RadioGroup* RadioGroup1RA6;
  RadioGroup* RadioGroup1RA5;
  RadioGroup* RadioGroup1RA4;
  RadioGroup* RadioGroup1RA3;
  RadioGroup* RadioGroup1RA2;
  RadioGroup* RadioGroup1RA1;
  RadioGroup* RadioGroup1RA0;
  QLabel* LabelRA4drainouvert;
};

}  // namespace tavrune
