#pragma once
// Step 11: save the project, generate the assembler source, quit. The generate
// button is opened only by a save of a complete project and closed again by
// every confirmed generation. One save dialog serves both commands, so each
// starts with the name last chosen by either.

#include "steps/appcontext.h"
#include "widgets/dialogs.h"
#include "widgets/stepwindow.h"

#include <filesystem>

class QGroupBox;
class QPushButton;

namespace tavrune {

class RecentProjectList;

class TForm11 : public StepWindow {
  Q_OBJECT

 public:
  explicit TForm11(AppContext& context, QWidget* parent = nullptr);
  ~TForm11() override;

  void retranslate(UiLanguage language);
  // Every project saved goes into the list of recent projects.
  void setRecentProjects(RecentProjectList* list) { recent_ = list; }

  QGroupBox* GroupBox1 = nullptr;
  QPushButton* ButtonSauvegardeConfig = nullptr;
  QPushButton* ButtonGenererCode = nullptr;
  QPushButton* ButtonQuitter = nullptr;

  FileDialog SaveDialog1;  // a save dialog, made so in the constructor

 signals:
  // "Quitter": the step-1 window is asked to close, which asks the user.
  void quitRequested();

 private:
  void ButtonSauvegardeConfigClick();
  void ButtonGenererCodeClick();
  void ButtonQuitterClick();

  AppContext& context_;
  // The file of the save that enabled generating: never replaced by the source.
  std::filesystem::path savedProject_;
  RecentProjectList* recent_ = nullptr;
};

}  // namespace tavrune
