#pragma once
// Step 9 bis: the delay routines the source defines after the main program.
// Eight rows of a name and a duration typed with its unit; beside each, what
// the routine lasts at the project's clock or why it is refused, from the
// rules of rules/delayrules.h. A row is stored when one of its fields is
// left; a row emptied of both is removed and the later ones move up.

#include <array>

#include "steps/appcontext.h"
#include "widgets/stepwindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace tavrune {

class TForm9bis : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm9bis(AppContext& context, QWidget* parent = nullptr);
  ~TForm9bis() override;

  void retranslate(UiLanguage language);

  static constexpr int kRows = kMostDelays;

  QGroupBox* GroupBox1;
  QLabel* LabelNom;
  QLabel* LabelDuree;
  QLabel* LabelResultat;
  std::array<QLabel*, kRows> LabelNumero{};
  std::array<QLineEdit*, kRows> EditNom{};
  std::array<QLineEdit*, kRows> EditDuree{};
  std::array<QLabel*, kRows> LabelResultatRow{};
  QLabel* LabelHorloge;
  QLabel* LabelAide;

 private:
  void store();
  void showDelays();
  void showResults();
  QString own(std::string_view key) const;

  AppContext& context_;
  int subscription_;
};

}  // namespace tavrune
