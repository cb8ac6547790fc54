/*
 * Shows the project's EEPROM table in a grid and lets the user change one value by address. The
 * button hands both typed texts to storeEepromValue, reports an error if there is one, and puts
 * the returned texts back into the fields. The grid is not updated by the button but by the
 * subscription, which redraws it whenever the project reports an EEPROM or whole-project change.
 */
#include "steps/form10.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "rules/eepromrules.h"
#include "steps/stepcontrols.h"
#include "steps/windowtexts.h"
#include "widgets/dialogs.h"
#include "widgets/text1252.h"
#include "widgets/textgrid.h"
#include "widgets/textvalidator.h"

namespace tavrune {

TForm10::TForm10(AppContext& context, QWidget* parent) : StepWindow(10, parent), context_(context) {
  setObjectName(QStringLiteral("Form10"));
  GroupBox1 = named(new QGroupBox(body()), "GroupBox1");
  StringGrid1 = named(new TextGrid(kEepromRows, 2, GroupBox1), "StringGrid1");
  StringGrid1->setColumnWidths({90, 135});
  StringGrid1->move(8, 12);

  GroupBox2 = named(new QGroupBox(body()), "GroupBox2");
  Label1 = named(new QLabel(GroupBox2), "Label1");
  Label3 = named(new QLabel(GroupBox2), "Label3");
  EditAdresse = named(new QLineEdit(GroupBox2), "EditAdresse");
  EditValeur = named(new QLineEdit(GroupBox2), "EditValeur");
  ButtonModif = named(new QPushButton(GroupBox2), "ButtonModif");
  Label1->setGeometry(16, 20, 110, 22);
  EditAdresse->setGeometry(132, 20, 41, 22);
  Label3->setGeometry(16, 52, 110, 22);
  EditValeur->setGeometry(132, 52, 41, 22);
  ButtonModif->setGeometry(132, 92, 100, 28);
  Label1->setBuddy(EditAdresse);
  Label3->setBuddy(EditValeur);
  for (QLineEdit* edit : {EditAdresse, EditValeur}) {
    edit->setValidator(new Windows1252Validator(edit));
    new EditTextGuard(edit);
  }
  connect(ButtonModif, &QPushButton::clicked, this, &TForm10::ButtonModifClick);

  applyWindowTexts(*this, "Form10", UiLanguage::French, {}, ItemReplacement::Fill);
  // Comes after the texts, since the width of the headers can change the size of the grid;
  // retranslate keeps the same order.
  fitGrid();
  showTable();
  subscription_ = context_.project.subscribe([this](const Change& change) {
    if (change.kind == Change::Kind::Eeprom || change.kind == Change::Kind::Whole) showTable();
  });
}

// The subscribed lambda uses this window, so it has to go before the window does.
TForm10::~TForm10() { context_.project.unsubscribe(subscription_); }

void TForm10::retranslate(UiLanguage language) {
  applyWindowTexts(*this, "Form10", language, {}, ItemReplacement::ThroughModel);
  fitGrid();
}

void TForm10::fitGrid() {
  // A header wider than its column widens it; the boxes follow the grid.
  StringGrid1->resize(StringGrid1->sizeShowing(kVisibleRows));
  GroupBox1->setGeometry(8, 8, StringGrid1->width() + 16, StringGrid1->height() + 20);
  // QRect::right() is left + width - 1, so adding 9 leaves a gap of 8: a box at 8 that is 200 wide
  // ends at 207, and the next starts at 216.
  GroupBox2->setGeometry(GroupBox1->geometry().right() + 9, 8, 248, 136);
}

void TForm10::showTable() {
  const auto& table = context_.project.eeprom();
  // As many rows as the chip's EEPROM has bytes: 64 on the 16F84A.
  StringGrid1->setRows(static_cast<int>(table.size()));
  for (int row = 0; row < static_cast<int>(table.size()); ++row) {
    const EepromRow& cells = table[static_cast<std::size_t>(row)];
    StringGrid1->setCell(row, 0, toQString(cells.address));
    StringGrid1->setCell(row, 1, toQString(cells.value));
  }
}

void TForm10::ButtonModifClick() {
  const EepromResult result =
      storeEepromValue(context_.project, {windows1252Text(EditAdresse), windows1252Text(EditValeur)});
  if (result.error)
    context_.dialogs->message(this, toQString(result.error->title()), toQString(result.error->text));
  // Done after a failure as well, since the result also says what the fields show then.
  EditAdresse->setText(toQString(result.fields.address));
  EditValeur->setText(toQString(result.fields.value));
}

}  // namespace tavrune
