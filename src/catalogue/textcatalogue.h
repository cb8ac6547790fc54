#pragma once
// Every window text that depends on the interface language, with its French
// and English form, in the order in which a language switch sets them.
// Texts are Windows-1252 bytes, like all text of the program. No toolkit here:
// the windows look their texts up by window, control and kind.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/uilanguage.h"

namespace tavrune {

enum class TextKind {
  Title,    // the window's title bar (control is the window's own name)
  Caption,  // label, button, group box, radio group or menu item
  Items,    // the whole ordered item list of a radio group
  Header,   // one header cell (row 0) of a grid, column given
};

struct CatalogueRow {
  std::string_view window;   // "Form1" .. "Form11", "FormBrochage", ..., "FormAPropos"
  std::string_view control;  // control name, or the window's name for its title
  TextKind kind;
  int column;                            // Header only
  std::vector<std::string_view> french;  // one text, or the items of a list
  std::vector<std::string_view> english;
};

class TextCatalogue {
 public:
  // The rows in switching order: picture titles, About window, menu, steps 1 to 11.
  static std::span<const CatalogueRow> rows();

  // The one text of a title, caption or header cell; empty when there is no such row.
  static std::string_view text(std::string_view window, std::string_view control, TextKind kind,
                               UiLanguage language, int column = 0);
  // The items of a radio group's list; empty when there is no such row.
  static std::vector<std::string_view> items(std::string_view window, std::string_view control,
                                             UiLanguage language);

  // The rows of the main menu of Form1, which a switch sets after the check marks.
  static std::span<const CatalogueRow> menuRows();
  // The rows of one window in switching order, its title first; for Form1 without
  // the main menu; for a window of the program's own, its own rows. Empty for
  // a window that is not in the catalogue.
  static std::span<const CatalogueRow> windowRows(std::string_view window);

  // The program's own texts, beyond the windows it reproduces: the pin view,
  // its menu item and the words of the pin table (window "Pinout"), the
  // source preview and its menu item, the regenerate window (made in the
  // current language when shown), why a variable's name is reserved (window
  // "ReservedName"), what a project misses (window "Missing") and the one
  // caption and item list that steps 4 to 7 fill for each pin ("PinCaption",
  // "PinItems"). Not among rows(); text() finds them too.
  static std::span<const CatalogueRow> ownRows();
  // The rows of the peripheral step (window "Form3bis"), its title first;
  // among ownRows(), at their end.
  static std::span<const CatalogueRow> peripheralStepRows();
};

// text with %1, %2, ... replaced by the values in order; a % followed by
// anything else stays as it is.
std::string formatText(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace tavrune
