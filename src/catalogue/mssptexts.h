#pragma once
// The texts of the MSSP of the 16F876A and 16F877A (SPI and I2C master):
// its pins' roles, its page of step 3 bis, its enables in step 8, its
// registers in the source and what the list of what is missing says of it.
// The catalogue appends them to the program's own texts.

#include <vector>

#include "catalogue/textcatalogue.h"

namespace tavrune {

std::vector<CatalogueRow> msspTable();

}  // namespace tavrune
