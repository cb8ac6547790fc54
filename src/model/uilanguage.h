#pragma once
// The interface's language, which the catalogue and the words of the
// generated source take; it is application state, never stored in a project.

namespace tavrune {

enum class UiLanguage { French, English };

}  // namespace tavrune
