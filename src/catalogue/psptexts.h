#pragma once
// The texts of the 16F876A/877A's own comparator modes, the parallel slave
// port of the 16F877A and the two PWMs on one Timer2: the source's comment
// lines, the pins' roles, the entries of what is missing, and step 3 bis's.

#include <vector>

#include "catalogue/textcatalogue.h"

namespace tavrune {

// Every row but step 3 bis's; the catalogue appends them to the program's own texts.
std::vector<CatalogueRow> pspTable();
// Step 3 bis's rows, which go with that step's own.
std::vector<CatalogueRow> pspStepTable();

}  // namespace tavrune
