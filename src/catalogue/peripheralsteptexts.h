#pragma once
// The texts of the peripheral step, kept apart from the other windows' rows:
// the catalogue appends them to the program's own texts.

#include <vector>

#include "catalogue/textcatalogue.h"

namespace tavrune {

std::vector<CatalogueRow> peripheralStepTable();

}  // namespace tavrune
