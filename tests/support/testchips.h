#pragma once
// The 28-pin and the 40-pin chip (the 16F876A and the 16F877A), for the
// tests that show a chip of three or five ports, four banks and variables
// past 0xFF going through the model, the pin view and the generator as a
// row of data; and complete projects on any chip.

#include <vector>

#include "chips/chiptable.h"
#include "model/projectconfig.h"

namespace tavrune::testing_support {

const Chip& chip28();  // ports A to C
const Chip& chip40();  // ports A to E

// A pin's choices by its place, so that neighbours differ: direction 0, 1
// or 2, and the level an output gets.
int directionFor(const Chip& chip, const PortBit& bit);
int levelFor(const Chip& chip, const PortBit& bit);

// A complete project on chip: every fuse and option chosen, every pin as
// directionFor and levelFor say, and every variable row up to the last one
// given named, with a value only on the rows given.
ProjectConfig completeProject(const Chip& chip, const std::vector<int>& valuedRows);

}  // namespace tavrune::testing_support
