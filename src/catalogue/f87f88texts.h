#pragma once
// The texts the 16F87 and 16F88 add below the windows: why a fuse takes a
// pin, what a pin is shared with or used for, the generated source's
// comments. The catalogue appends them to the program's own texts.

#include <vector>

#include "catalogue/textcatalogue.h"

namespace tavrune {

std::vector<CatalogueRow> f87f88Table();

}  // namespace tavrune
