#pragma once
// The program's own texts, beyond those of the eleven steps, one function a
// window: the pin view and the words of its table, the source preview, the
// regenerate window, the chip switch question, why a variable's name is
// refused, what a project misses, and what the later chips add to the
// windows and the source. %1, %2, %3 stand for the values filled in
// (formatText). The catalogue appends them to its own rows.

#include <vector>

#include "catalogue/textcatalogue.h"

namespace tavrune {

std::vector<CatalogueRow> ownTextRows();

}  // namespace tavrune
