#pragma once
// The texts of the delay routines: the source's comments on each routine,
// why a delay is refused, and the entries of an incomplete project. The
// catalogue appends them to the program's own texts.

#include <vector>

#include "catalogue/textcatalogue.h"

namespace tavrune {

std::vector<CatalogueRow> delayTable();

}  // namespace tavrune
