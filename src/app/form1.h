#pragma once
// Step 1, the main window: the three identity texts, the chip list, the main menu (new
// project, open, quit, language, pin view, source preview, About) and the quit question that every way
// of ending the program passes through. The fields show the model's texts
// and typing writes them back; the open command fills the model from a file.

#include "steps/appcontext.h"
#include "widgets/dialogs.h"
#include "widgets/stepwindow.h"

#include <array>

class QAction;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;

namespace tavrune {

class EditTextGuard;
class RecentProjectList;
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

  // The list behind "Projets récents": the submenu shows it from now on, and
  // every project opened is added to it.
  void setRecentProjects(RecentProjectList* list);

  // Whether the open command can run: no project started or opened yet.
  bool canOpen() const;

  // The open command on a file already chosen, by the open dialog or on the
  // command line: applies it and unlocks step 1, or shows error 1.0, 1.1 or
  // 1.2. The file becomes the open dialog's last choice either way.
  void openProjectFile(const QString& path);

  QGroupBox* GroupBox2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* EditNom = nullptr;
  QLineEdit* EditAuteur = nullptr;
  QLineEdit* EditDate = nullptr;
  // The project's chip, below the identity texts.
  QLabel* LabelMicro = nullptr;
  QComboBox* ComboMicro = nullptr;

  QMenuBar* MainMenu1 = nullptr;
  QMenu* Projet1 = nullptr;
  QAction* Nouveau1 = nullptr;
  QAction* Ouvrir1 = nullptr;
  QMenu* ProjetsRecents1 = nullptr;
  QAction* EffacerListe1 = nullptr;
  QAction* Quitter1 = nullptr;
  QMenu* Langue1 = nullptr;
  QAction* Francais = nullptr;
  QAction* English = nullptr;
  QMenu* Apropos1 = nullptr;
  QAction* VuedesBroches1 = nullptr;
  QAction* ApercuduSource1 = nullptr;
  QAction* AproposdeTavrune1 = nullptr;

  FileDialog OpenDialog1;

 signals:
  // The user chose a language in the menu or by its shortcut.
  void languageChosen(UiLanguage language);
  // The pin view was asked for, from the menu or by its shortcut.
  void pinViewRequested();
  // The source preview was asked for, from the menu or by its shortcut.
  void sourcePreviewRequested();

 protected:
  // Every close request is refused here and answered by the quit question,
  // asked once however many requests come while it is open (FormCloseQuery).
  void closeEvent(QCloseEvent* event) override;
  // Alt+P, the Project menu's mnemonic, opens it as F10 does; an Alt that
  // comes late does not close it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildFields();
  void buildMenu();
  // The Project menu open with its first enabled item highlighted, the
  // keyboard left where it was.
  void openProjectMenu();

  void Nouveau1Click();
  void Ouvrir1Click();
  void Quitter1Click();
  void FrancaisClick();
  void EnglishClick();
  void AproposdeTavrune1Click();
  bool FormCloseQuery();
  // Asks the quit question and ends the program when the user confirms.
  void askToQuit();

  // Project under way: the fields and ">>" open, new and open closed for the run.
  void unlockProject();
  // The entries of "Projets récents", the newest first, then "Effacer la liste".
  void showRecentProjects();
  // As the open command on a file chosen in its dialog; a file that is gone
  // also leaves the list.
  void openRecentProject(const QString& path);
  void onProjectChange(const Change& change);
  void showText(TextField field);
  QLineEdit* editFor(TextField field) const;
  void editText(TextField field, const QString& text);
  // The list shows the model's chip.
  void showChip();
  // A chip chosen in the list, by mouse, keyboard or an assistive tool: asks
  // first when the move would lose something, and shows the model's chip
  // again when the user keeps it.
  void chooseChip(int index);

  AppContext& context_;
  QDialog* about_ = nullptr;
  RecentProjectList* recent_ = nullptr;
  // The route of every text into the three fields, indexed as the model's texts.
  std::array<EditTextGuard*, 3> guards_{};
  int subscription_ = 0;
  // The quit question is on its way or open: further close requests join it.
  bool quitAsked_ = false;
};

}  // namespace tavrune
