/*
 * Sets up step 7 on the same port as step 6, but with PortRegister::Port, so the groups hold
 * levels.
 */
#include "steps/form7.h"

namespace tavrune {

// Members initialise in the header's declaration order, after PortStep.
TForm7::TForm7(AppContext& context, QWidget* parent)
    : PortStep(7, context, *portOfEveryChip("B"), PortRegister::Port, parent),
      GroupBoxPORTB(registerBox()),
      RadioGroupRB7(pinGroup("RB7")),
      RadioGroupRB6(pinGroup("RB6")),
      RadioGroupRB5(pinGroup("RB5")),
      RadioGroupRB4(pinGroup("RB4")),
      RadioGroupRB3(pinGroup("RB3")),
      RadioGroupRB2(pinGroup("RB2")),
      RadioGroupRB1(pinGroup("RB1")),
      RadioGroupRB0(pinGroup("RB0")) {}

}  // namespace tavrune
