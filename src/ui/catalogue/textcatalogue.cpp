/*
 * Looks up catalogue texts by window, control and kind in one shared list of rows. text() and
 * items() both search through find(), where the first matching row wins, then take its French or
 * English texts; without a match they return an empty result, not an error.
 */
#include "ui/catalogue/textcatalogue.h"

namespace tavrune {

namespace {

// Filled row by row from the catalogue tables.
const std::vector<CatalogueRow>& allRows() {
  static const std::vector<CatalogueRow> kRows = {};
  return kRows;
}

const CatalogueRow* find(std::string_view window, std::string_view control, TextKind kind, int column) {
  for (const CatalogueRow& row : allRows()) {
    // The column counts only for headers, where one grid has a row per column; for other kinds the
    // argument is ignored.
    if (row.window == window && row.control == control && row.kind == kind &&
        (kind != TextKind::Header || row.column == column))
      return &row;
  }
  return nullptr;
}

}  // namespace

std::span<const CatalogueRow> TextCatalogue::rows() { return allRows(); }

std::string_view TextCatalogue::text(std::string_view window, std::string_view control, TextKind kind,
                                     UiLanguage language, int column) {
  const CatalogueRow* row = find(window, control, kind, column);
  if (!row) return {};
  const auto& texts = language == UiLanguage::French ? row->french : row->english;
  // An empty view means either no row or no text in this language; callers cannot tell which.
  return texts.empty() ? std::string_view{} : texts.front();
}

std::vector<std::string_view> TextCatalogue::items(std::string_view window, std::string_view control,
                                                   UiLanguage language) {
  const CatalogueRow* row = find(window, control, TextKind::Items, 0);
  if (!row) return {};
  return language == UiLanguage::French ? row->french : row->english;
}

}  // namespace tavrune
