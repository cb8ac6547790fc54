#pragma once
// Step 1, the main window: the three identity texts, the main menu (new
// project, open, quit, language, About) and the quit question that every way
// of ending the program passes through. The fields show the model's texts
// and typing writes them back; the open command fills the model from a file.

#include "app/appcontext.h"
#include "widgets/dialogs.h"
#include "widgets/stepwindow.h"

#include <array>

class QAction;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;

namespace tavrune {

class EditTextGuard;
struct Change;

class TForm1 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm1(AppContext& context, QWidget* parent = nullptr);
  ~TForm1() override;

  // The window's title and labels.
  void retranslate(UiLanguage language);
  // The check marks of Francais and English: exactly one is set.
  void setLanguageMarks(UiLanguage language);
  // The captions of the main menu.
  void retranslateMenu(UiLanguage language);

  // The window the "?" menu opens.
  void setAboutWindow(QDialog* window) { about_ = window; }

  QGroupBox* GroupBox2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* EditNom = nullptr;
  QLineEdit* EditAuteur = nullptr;
  QLineEdit* EditDate = nullptr;

  QMenuBar* MainMenu1 = nullptr;
  QMenu* Projet1 = nullptr;
  QAction* Nouveau1 = nullptr;
  QAction* Ouvrir1 = nullptr;
  QAction* Quitter1 = nullptr;
  QMenu* Langue1 = nullptr;
  QAction* Francais = nullptr;
  QAction* English = nullptr;
  QMenu* Apropos1 = nullptr;
  QAction* AproposdeTavrune1 = nullptr;

  FileDialog OpenDialog1;

 signals:
  // The user chose a language in the menu or by its shortcut.
  void languageChosen(UiLanguage language);

 protected:
  // FormCloseQuery: the close goes ahead only when the user confirms, and
  // then ends the program, whichever windows are still on screen.
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildFields();
  void buildMenu();

  void Nouveau1Click();
  void Ouvrir1Click();
  void Quitter1Click();
  void FrancaisClick();
  void EnglishClick();
  void AproposdeTavrune1Click();
  bool FormCloseQuery();

  // Project under way: the fields and ">>" open, new and open closed for the run.
  void unlockProject();
  void onProjectChange(const Change& change);
  void showText(TextField field);
  static int indexOf(TextField field);
  QLineEdit* editFor(TextField field) const;
  void editText(TextField field, const QString& text);

  AppContext& context_;
  QDialog* about_ = nullptr;
  // The route of every text into the three fields, in the order name, author, date.
  std::array<EditTextGuard*, 3> guards_{};
  int subscription_ = 0;
};

}  // namespace tavrune
