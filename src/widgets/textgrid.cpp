/*
 * Sets up a table that the user can select in but not edit, and keeps an item in each cell so that
 * texts can be written straight into it. The constructor and setRows both rely on fillRows to
 * create those items, since the text setters skip a place that has none. Widths given by code and
 * header texts both pass through fitHeader, which only ever widens a column. Row heights are
 * fixed, which lets sizeShowing compute a size for any number of rows.
 */
#include "widgets/textgrid.h"

#include <QHeaderView>
#include <QScrollBar>

namespace tavrune {

TextGrid::TextGrid(int rowCount, int columnCount, QWidget* parent)
    : QTableWidget(rowCount, columnCount, parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setShowGrid(true);
  setWordWrap(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Tab goes on to the next control of the window; the arrow keys move within the grid.
  setTabKeyNavigation(false);

  verticalHeader()->hide();
  // Minimum, default and fixed mode together hold the rows at kRowHeight, the height sizeShowing
  // multiplies by.
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

  QHeaderView* header = horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setStretchLastSection(false);
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setFixedHeight(kRowHeight);

  // A new table has no header items, and setHeaderText ignores a column without one.
  for (int column = 0; column < columnCount; ++column) setHorizontalHeaderItem(column, new QTableWidgetItem);
  fillRows(0);
}

void TextGrid::setRows(int rowCount) {
  const int before = this->rowCount();
  if (rowCount == before) return;
  setRowCount(rowCount);
  // Growing from 10 rows to 12 fills rows 10 and 11 and leaves the earlier texts alone; after
  // shrinking, the loop in fillRows finds nothing to do.
  fillRows(before);
}

void TextGrid::fillRows(int firstRow) {
  const QBrush headerBrush = palette().button();
  const int columnCount = this->columnCount();
  for (int row = firstRow; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount; ++column) {
      auto* item = new QTableWidgetItem;
      if (column == 0) {
        // The address column is part of the frame: not selectable, header colours.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(headerBrush);
        item->setForeground(palette().buttonText());
      } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      }
      // The table takes ownership of the item.
      setItem(row, column, item);
    }
  }
}

void TextGrid::setHeaderText(int column, const QString& text) {
  QTableWidgetItem* header = horizontalHeaderItem(column);
  if (!header) return;
  header->setText(text);
  // A later, shorter text does not narrow the column again.
  fitHeader(column);
}

QString TextGrid::headerText(int column) const {
  const QTableWidgetItem* header = horizontalHeaderItem(column);
  return header ? header->text() : QString();
}

void TextGrid::setCell(int row, int column, const QString& text) {
  if (QTableWidgetItem* cellItem = item(row, column)) cellItem->setText(text);
}

QString TextGrid::cell(int row, int column) const {
  const QTableWidgetItem* cellItem = item(row, column);
  return cellItem ? cellItem->text() : QString();
}

void TextGrid::setColumnWidths(const QList<int>& widths) {
  for (qsizetype column = 0; column < widths.size() && column < columnCount(); ++column)
    setColumnWidth(static_cast<int>(column), widths[column]);
  // Checks all columns, including those the list gave no width: a width of 40 under a header that
  // needs 55 ends as 55.
  for (int column = 0; column < columnCount(); ++column) fitHeader(column);
}

// Uses the present column widths, so call it after they and the header texts are set. Ten rows
// with a 1-pixel frame give a height of 2 + 24 + 240 = 266.
QSize TextGrid::sizeShowing(int rows) const {
  int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < columnCount(); ++column) width += columnWidth(column);
  const int height = 2 * frameWidth() + horizontalHeader()->height() + rows * kRowHeight;
  return {width, height};
}

void TextGrid::fitHeader(int column) {
  // A header text wider than its column in the current font would be cut
  // off; the column grows just enough, as the user would widen it.
  const int needed = horizontalHeader()->sectionSizeHint(column);
  if (columnWidth(column) < needed) setColumnWidth(column, needed);
}

}  // namespace tavrune
