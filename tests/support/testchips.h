#pragma once
// Rows of a 28-pin and a 40-pin chip, the 16F876A's and the 16F877A's pins,
// ports and register addresses, built for the tests only and never listed in
// allChips(): they show that a chip of three or five ports, four banks and
// variables past 0xFF goes through the model, the pin view and the generator
// as a row of data. Their rows have no peripherals and no texts of their own.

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
