/*
 * Walks the catalogue rows once and hands each text to the control its row names. The overload
 * taking a window name only looks up that window's rows and passes them on. Radio group items go
 * through the bindings, header cells through a grid search, and captions through a name-to-widget
 * map that addByName fills and setCaption uses. A row whose control is not found is passed over
 * without an error.
 */
#include "steps/windowtexts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QTabWidget>

#include "catalogue/textcatalogue.h"
#include "steps/choicebinding.h"
#include "widgets/radiogroup.h"
#include "widgets/text1252.h"
#include "widgets/textgrid.h"

namespace tavrune {

namespace {

// A string_view need not end in a null character, so its size goes along with the pointer.
QString nameOf(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

void setCaption(QWidget* control, const QString& text) {
  if (auto* group = qobject_cast<QGroupBox*>(control)) {
    group->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  } else {
    // A page of a tab widget: its caption is its tab's text.
    for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(parent); tabs && tabs->indexOf(control) >= 0) {
        // The page is rarely a direct child of its tab widget, since Qt puts a stack between them,
        // so the search climbs through the ancestors. indexOf gives -1 for a widget that is not a
        // page.
        tabs->setTabText(tabs->indexOf(control), text);
        break;
      }
  }
}

// The controls by name, the one findChild would give for each: a parent's
// own children first, then each child's in turn. Made once per window instead
// of one search of the whole window per row.
void addByName(const QObject& parent, QHash<QString, QWidget*>& controls) {
  for (QObject* child : parent.children())
    if (child->isWidgetType() && !controls.contains(child->objectName()))
      controls.insert(child->objectName(), static_cast<QWidget*>(child));
  // A second loop, because recursing inside the first would let a grandchild claim a name before a
  // later direct child.
  for (QObject* child : parent.children()) addByName(*child, controls);
}

}  // namespace

void applyWindowTexts(QWidget& window, std::string_view windowName, UiLanguage language,
                      const std::vector<ChoiceBinding*>& bindings, ItemReplacement replacement) {
  applyWindowTexts(window, TextCatalogue::windowRows(windowName), language, bindings, replacement);
}

void applyWindowTexts(QWidget& window, std::span<const CatalogueRow> rows, UiLanguage language,
                      const std::vector<ChoiceBinding*>& bindings, ItemReplacement replacement) {
  QHash<QString, QWidget*> controls;
  bool controlsFound = false;
  QHash<QString, std::vector<ChoiceBinding*>> groups;
  for (ChoiceBinding* binding : bindings) groups[binding->group()->objectName()].push_back(binding);
  for (const CatalogueRow& row : rows) {
    const auto& texts = language == UiLanguage::French ? row.french : row.english;
    // Leaves the control's present text alone, and guarantees that texts.front() below has an
    // entry to read.
    if (texts.empty()) continue;
    if (row.kind == TextKind::Title) {
      window.setWindowTitle(toQString(texts.front()));
      continue;
    }
    const QString control = nameOf(row.control);
    if (row.kind == TextKind::Items) {
      QStringList items;
      for (std::string_view item : texts) items.append(toQString(item));
      for (ChoiceBinding* binding : groups.value(control)) {
        if (replacement == ItemReplacement::ThroughModel) {
          binding->replaceItems(items);
        } else {
          // setItems acts on the group alone, so refresh has to follow it to show the model's
          // value in the new list.
          binding->group()->setItems(items);
          binding->refresh();
        }
      }
      continue;
    }
    if (row.kind == TextKind::Header) {
      if (auto* grid = window.findChild<TextGrid*>(control))
        grid->setHeaderText(row.column, toQString(texts.front()));
      continue;
    }
    // Built at the first caption row, so a window with only title, item or header rows never walks
    // its widget tree.
    if (!controlsFound) {
      addByName(window, controls);
      controlsFound = true;
    }
    if (QWidget* widget = controls.value(control)) setCaption(widget, toQString(texts.front()));
  }
}

}  // namespace tavrune
