#pragma once
// The texts of what the 28- and 40-pin chips (16F876A, 16F877A) bring: their
// ports C to E's steps, the pins of port C, the second CCP module, ADCON1's
// PCFG, the banks 1 to 3 of variables. The catalogue appends them to the
// program's own texts.

#include <vector>

#include "catalogue/textcatalogue.h"

namespace tavrune {

std::vector<CatalogueRow> chip87xTable();

}  // namespace tavrune
