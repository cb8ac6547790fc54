#pragma once
// The question step 1 asks before the project moves to another chip: what
// the move would clear, one line each, from ProjectConfig::switchLosses.
// Nothing to ask when nothing would be lost.

#include <optional>
#include <string>

#include "model/projectconfig.h"

namespace tavrune {

// The question's text in language (Windows-1252), or nothing when the move
// loses nothing.
std::optional<std::string> chipSwitchQuestion(const ProjectConfig& project, ChipId next, UiLanguage language);

}  // namespace tavrune
