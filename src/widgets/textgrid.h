#pragma once
// A grid of text cells shown to the user but filled only by code: a header
// row whose texts can be replaced, and a first column (the addresses) drawn
// like a header. Rows are counted from 0 for the first data row; column 0 is
// the address column.

#include <QTableWidget>

namespace tavrune {

class TextGrid : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 24;

  TextGrid(int rowCount, int columnCount, QWidget* parent = nullptr);

  // Widens the column when the text would not fit (see setColumnWidths).
  void setHeaderText(int column, const QString& text);
  // Rows added at the end are empty; rows taken away lose their texts.
  void setRows(int rowCount);
  QString headerText(int column) const;

  // Out of range: setCell does nothing, cell gives an empty text.
  void setCell(int row, int column, const QString& text);
  QString cell(int row, int column) const;

  // Widths in pixels, from column 0; the user may still widen them. A column
  // whose header text would not fit in the current font is widened to fit.
  void setColumnWidths(const QList<int>& widths);

  // The outer size that shows every column and `rows` data rows, with room
  // for the vertical scroll bar, so no horizontal scroll bar is needed.
  QSize sizeShowing(int rows) const;

 private:
  void fitHeader(int column);
  // Gives the rows from firstRow on their items.
  void fillRows(int firstRow);
};

}  // namespace tavrune
