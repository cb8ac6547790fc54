#pragma once
// The texts of the generated interrupt routine beyond the fixed ones: the
// save of PCLATH and the bank, the tests of one block per source, each
// block's comments, Timer1's reload, and step 8's choice of the blocks. The
// catalogue appends them to the program's own texts.

#include <vector>

#include "catalogue/textcatalogue.h"

namespace tavrune {

std::vector<CatalogueRow> interruptTable();

}  // namespace tavrune
