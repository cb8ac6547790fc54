#pragma once
// The texts of the analog select by ADCON1's PCFG (16F876A, 16F877A): a
// code's words, step 3 bis's list of codes and its notes, and what the
// completeness check says of inputs no code makes. The catalogue appends
// them to the program's own texts.

#include <vector>

#include "catalogue/textcatalogue.h"

namespace tavrune {

std::vector<CatalogueRow> pcfgTable();

}  // namespace tavrune
