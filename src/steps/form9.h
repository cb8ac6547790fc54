#pragma once
// Step 9: the variables in the general-purpose registers. The grid shows the
// model's table; the four commands pass the three edit texts to the rules of
// rules/variablerules.h and show what they return.

#include "steps/appcontext.h"
#include "widgets/stepwindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrune {

class TextGrid;
struct VariableResult;

class TForm9 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm9(AppContext& context, QWidget* parent = nullptr);
  ~TForm9() override;

  void retranslate(UiLanguage language);

  static constexpr int kVisibleRows = 12;

  QGroupBox* GroupBox1;
  TextGrid* StringGrid1;
  QGroupBox* GroupBox2;
  QPushButton* ButtonNew;
  QPushButton* ButtonModif;
  QPushButton* ButtonSup;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* EditAdresse;
  QLineEdit* EditNom;
  QLineEdit* EditValeur;
  QLabel* Label4;
  QPushButton* ButtonEffacer;
  QLabel* Label5;
  QLineEdit* EditNbVariables;

 private:
  void ButtonNewClick();
  void ButtonModifClick();
  void ButtonSupClick();
  void ButtonEffacerClick();
  void showResult(const VariableResult& result);
  void showTable();
  void fitGrid();
  void showRange(UiLanguage language);

  AppContext& context_;
  int subscription_;
};

}  // namespace tavrune
