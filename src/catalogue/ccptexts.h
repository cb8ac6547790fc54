#pragma once
// The texts of a CCP module wherever one is named, in the source and in the
// list of what is missing, and its enable in step 8: %1 is the module's name
// (CCP1, CCP2), %2 in the source its pin. The catalogue appends them to the program's own texts.

#include <vector>

#include "catalogue/textcatalogue.h"

namespace tavrune {

std::vector<CatalogueRow> ccpModuleTable();

}  // namespace tavrune
