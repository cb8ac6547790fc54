#pragma once
// The texts of the analog inputs (ANSEL, the ADC, CVREF), the internal
// clock's OSCCON and the fuses of a second configuration word, for every chip
// that has them: why a fuse takes a pin, what a pin is shared with or used
// for, what the ADC cannot do, the generated source's comments. The
// catalogue appends them to the program's own texts.

#include <vector>

#include "catalogue/textcatalogue.h"

namespace tavrune {

std::vector<CatalogueRow> analogAndClockRows();

}  // namespace tavrune
