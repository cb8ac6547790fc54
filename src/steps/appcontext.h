#pragma once
// What every window of the program shares: the one project, the interface
// language (not part of the project) and the seam through which dialogs run.
// It lives with the steps, the lowest windows that hold it; app/ creates it.

#include <filesystem>

#include "model/projectconfig.h"

namespace tavrune {

class DialogService;

struct AppContext {
  ProjectConfig project;
  UiLanguage language = UiLanguage::French;
  DialogService* dialogs = nullptr;
  // The project file last opened, which step 11's save dialog offers until
  // a name has been chosen in it; empty until a file is opened.
  std::filesystem::path openedProject;
};

}  // namespace tavrune
