/*
 * Checks a read-only table of texts with a header row: its contents, column widths, scrolling,
 * selection and refusal of edits. Each test starts from a shown grid of 68 rows, with an address
 * in the first column and one named variable in row 0. Texts go in and out by row and column,
 * while mouse and key events go to the viewport, the child widget that draws the cells. Measures
 * that depend on the font are compared with the header's own metrics and not with fixed numbers.
 */
#include "widgets/textgrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace tavrune {

class TextGridTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TextGrid> grid_;

  // visualRect() answers in viewport coordinates, so the point is right only for events sent to
  // viewport(), not to the grid itself.
  QPoint cellCentre(int row, int column) const {
    return grid_->visualRect(grid_->model()->index(row, column)).center();
  }

 private slots:
  void init() {
    // The shape of the variables grid: 68 rows, address, name, value.
    grid_ = std::make_unique<TextGrid>(68, 3);
    grid_->setColumnWidths({80, 162, 111});
    grid_->setHeaderText(0, QStringLiteral("Adresse(Hex)"));
    grid_->setHeaderText(1, QStringLiteral("Nom de la variable"));
    grid_->setHeaderText(2, QStringLiteral("Valeur (Hex)"));
    for (int row = 0; row < 68; ++row)
      grid_->setCell(row, 0, QStringLiteral("%1").arg(0x0C + row, 2, 16, QLatin1Char('0')).toUpper());
    grid_->setCell(0, 1, QStringLiteral("W_TEMP"));
    grid_->setCell(0, 2, QStringLiteral("XX"));
    grid_->resize(380, 320);
    grid_->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid_.get()));
  }
  void cleanup() { grid_.reset(); }

  void shapeAndTexts() {
    QCOMPARE(grid_->rowCount(), 68);
    QCOMPARE(grid_->columnCount(), 3);
    QCOMPARE(grid_->headerText(1), QStringLiteral("Nom de la variable"));
    QCOMPARE(grid_->cell(0, 0), QStringLiteral("0C"));
    QCOMPARE(grid_->cell(67, 0), QStringLiteral("4F"));
    QCOMPARE(grid_->cell(0, 1), QStringLiteral("W_TEMP"));
    // A cell that was never set reads as an empty string, the same answer as for one outside the
    // grid.
    QCOMPARE(grid_->cell(1, 1), QString());
  }

  void headerTextsCanBeReplaced() {
    grid_->setHeaderText(1, QStringLiteral("Name of the variable"));
    QCOMPARE(grid_->headerText(1), QStringLiteral("Name of the variable"));
    QCOMPARE(grid_->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name of the variable"));
    QCOMPARE(grid_->cell(0, 1), QStringLiteral("W_TEMP"));  // data rows untouched
  }

  void outOfRangeIsHarmless() {
    // Row 68 and column 3 are each the first index past the end.
    grid_->setCell(68, 1, QStringLiteral("lost"));
    grid_->setCell(0, 3, QStringLiteral("lost"));
    grid_->setCell(-1, 0, QStringLiteral("lost"));
    grid_->setHeaderText(5, QStringLiteral("lost"));
    QCOMPARE(grid_->cell(68, 1), QString());
    QCOMPARE(grid_->cell(-1, 0), QString());
    QCOMPARE(grid_->headerText(5), QString());
  }

  void geometry() {
    // The requested 80 is a minimum: where the font makes the header text need more, the column
    // takes the header's size hint.
    QCOMPARE(grid_->columnWidth(0), qMax(80, grid_->horizontalHeader()->sectionSizeHint(0)));
    QCOMPARE(grid_->columnWidth(1), 162);
    QCOMPARE(grid_->columnWidth(2), 111);
    QCOMPARE(grid_->rowHeight(0), 24);
    QCOMPARE(grid_->rowHeight(67), 24);
    QCOMPARE(grid_->horizontalHeader()->height(), 24);
    QVERIFY(grid_->showGrid());
    QCOMPARE(grid_->horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);
    QVERIFY(grid_->verticalScrollBar()->maximum() > 0);  // 68 rows do not fit: it scrolls
  }

  void columnGrowsToItsHeaderText() {
    // A width of 20 is too small for this header text, so the column has to end up wider than
    // asked.
    grid_->setColumnWidths({20, 162, 111});
    const QString text = grid_->headerText(0);
    QVERIFY(grid_->columnWidth(0) > grid_->horizontalHeader()->fontMetrics().horizontalAdvance(text));
    grid_->setColumnWidths({80, 162, 111});
    // Here the text changes after the widths were set, so the growth has to happen in
    // setHeaderText too.
    grid_->setHeaderText(2, QStringLiteral("Valeur hexad\u00e9cimale de la variable"));
    QVERIFY(grid_->columnWidth(2) >
            grid_->horizontalHeader()->fontMetrics().horizontalAdvance(grid_->headerText(2)));
    QCOMPARE(grid_->columnWidth(1), 162);  // the others keep their widths
  }

  void sizeShowingFitsEveryColumnWithoutHorizontalScrolling() {
    grid_->resize(grid_->sizeShowing(12));
    // Gives the resize time to reach the viewport and the scroll bars.
    QTest::qWait(0);
    QCOMPARE(grid_->horizontalScrollBar()->maximum(), 0);
    QVERIFY(grid_->verticalScrollBar()->isVisible());
    // Exactly twelve rows fill the viewport: the thirteenth starts at its bottom edge.
    QCOMPARE(grid_->rowViewportPosition(12), grid_->viewport()->height());
  }

  void cellsCannotBeEdited_data() {
    QTest::addColumn<int>("column");
    QTest::newRow("address") << 0;
    QTest::newRow("name") << 1;
    QTest::newRow("value") << 2;
  }
  void cellsCannotBeEdited() {
    QFETCH(int, column);
    const QString before = grid_->cell(0, column);
    // Double click, typing and F2 are the usual ways to open an editor in a Qt item view, so each
    // is tried.
    QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, cellCentre(0, column));
    QTest::keyClicks(grid_->viewport(), QStringLiteral("zz"));
    QTest::keyClick(grid_->viewport(), Qt::Key_F2);
    QTest::keyClicks(grid_->viewport(), QStringLiteral("yy"));
    QCOMPARE(grid_->viewport()->findChild<QLineEdit*>(), nullptr);  // no editor opened
    // Return would commit the text of an open editor, so a change could not stay hidden from the
    // next check.
    QTest::keyClick(grid_->viewport(), Qt::Key_Return);
    QCOMPARE(grid_->cell(0, column), before);
    QVERIFY(!(grid_->item(0, column)->flags() & Qt::ItemIsEditable));
  }

  void dataCellsAreSelectableAddressCellsAreNot() {
    // Selecting a data cell first shows that clicks do select in this grid; otherwise the address
    // check below could pass for the wrong reason.
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, cellCentre(2, 1));
    QVERIFY(grid_->item(2, 1)->isSelected());
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, cellCentre(3, 0));
    QVERIFY(!grid_->item(3, 0)->isSelected());
  }
};

}  // namespace tavrune

QTEST_MAIN(tavrune::TextGridTest)
#include "textgrid_test.moc"
