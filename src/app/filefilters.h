#pragma once
// The file-type filters of the open and save dialogs, in the
// "description|pattern|description|pattern" form of FileDialog. They follow
// the interface language at the moment a command runs.

#include "model/projectconfig.h"

#include <QString>

namespace tavrune {

inline QString projectFileFilter(UiLanguage language) {
  return language == UiLanguage::French
             ? QStringLiteral("Fichier de configuration (*.mcq)|*.mcq|Tous les fichiers (*.*)|*.*")
             : QStringLiteral("Configuration file (*.mcq)|*.mcq|All files (*.*)|*.*");
}

inline QString sourceFileFilter(UiLanguage language) {
  return language == UiLanguage::French
             ? QStringLiteral("Code source (*.asm)|*.asm|Tous les fichiers (*.*)|*.*")
             : QStringLiteral("Source code (*.asm)|*.asm|All files (*.*)|*.*");
}

// Added by the dialogs to a name typed without extension.
inline constexpr QLatin1String kProjectSuffix("mcq");
inline constexpr QLatin1String kSourceSuffix("asm");

}  // namespace tavrune
