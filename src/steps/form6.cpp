/*
 * Sets up step 6 as a PortStep on port B's direction register, its controls coming from the base.
 */
#include "steps/form6.h"

namespace tavrune {

// Pins are looked up by the string, not the member's name.
TForm6::TForm6(AppContext& context, QWidget* parent)
    : PortStep(6, context, *portOfEveryChip("B"), PortRegister::Tris, parent),
      GroupBox1TRISB(registerBox()),
      RadioGroupRB7(pinGroup("RB7")),
      RadioGroupRB6(pinGroup("RB6")),
      RadioGroupRB5(pinGroup("RB5")),
      RadioGroup1RB4(pinGroup("RB4")),
      RadioGroupRB3(pinGroup("RB3")),
      RadioGroupRB2(pinGroup("RB2")),
      RadioGroupRB1(pinGroup("RB1")),
      RadioGroupRB0(pinGroup("RB0")) {}

}  // namespace tavrune
