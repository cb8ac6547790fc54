#pragma once
// Step 10: the initial contents of the data EEPROM. The grid shows the
// model's table; "Valider" passes the two edit texts to the store rule of
// rules/eepromrules.h and shows what it returns.

#include "steps/appcontext.h"
#include "widgets/stepwindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrune {

class TextGrid;

class TForm10 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm10(AppContext& context, QWidget* parent = nullptr);
  ~TForm10() override;

  void retranslate(UiLanguage language);

  static constexpr int kVisibleRows = 14;

  QGroupBox* GroupBox1;
  TextGrid* StringGrid1;
  QGroupBox* GroupBox2;
  QLabel* Label1;
  QLineEdit* EditAdresse;
  QLabel* Label3;
  QLineEdit* EditValeur;
  QPushButton* ButtonModif;

 private:
  void ButtonModifClick();
  void showTable();
  void fitGrid();

  AppContext& context_;
  int subscription_;
};

}  // namespace tavrune
