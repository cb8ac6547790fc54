/*
 * Sets up step 5 as a PortStep on port A's level register, keeping the base's controls as named
 * members.
 */
#include "steps/form5.h"

namespace tavrune {

// PortStep is constructed before the members, so these calls can use it.
TForm5::TForm5(AppContext& context, QWidget* parent)
    : PortStep(5, context, *portOfEveryChip("A"), PortRegister::Port, parent),
      GroupBoxPORTA(registerBox()),
      RadioGroup1RA7(pinGroup("RA7")),
      RadioGroup1RA6(pinGroup("RA6")),
      RadioGroup1RA5(pinGroup("RA5")),
      RadioGroup1RA4(pinGroup("RA4")),
      RadioGroup1RA3(pinGroup("RA3")),
      RadioGroup1RA2(pinGroup("RA2")),
      RadioGroup1RA1(pinGroup("RA1")),
      RadioGroup1RA0(pinGroup("RA0")),
      LabelRA4drainouvert(openDrainNote()) {}

}  // namespace tavrune
