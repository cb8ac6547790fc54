#pragma once
// Sets the catalogue texts of one step window, row by row in catalogue order:
// the title, the captions of labels, buttons and group boxes, the item lists
// of radio groups and the header cells of grids. Controls are found by their
// object names, which are the names the catalogue uses.

#include <span>
#include <string_view>
#include <vector>

#include "catalogue/textcatalogue.h"
#include "model/projectconfig.h"

class QWidget;

namespace tavrune {

class ChoiceBinding;

enum class ItemReplacement {
  // Start-up: the lists are filled and show the model's values; no rule runs.
  Fill,
  // Language switch: each list goes through ChoiceBinding::replaceItems, so the
  // field passes through -1 and back and its selection rule runs again.
  ThroughModel,
};

void applyWindowTexts(QWidget& window, std::string_view windowName, UiLanguage language,
                      const std::vector<ChoiceBinding*>& bindings, ItemReplacement replacement);
// The same for rows that are not among the switched ones (the program's own
// windows); a page of a tab widget takes its caption as its tab's text.
void applyWindowTexts(QWidget& window, std::span<const CatalogueRow> rows, UiLanguage language,
                      const std::vector<ChoiceBinding*>& bindings, ItemReplacement replacement);

}  // namespace tavrune
