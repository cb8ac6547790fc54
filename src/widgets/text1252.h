#pragma once
// Where Windows-1252 bytes of the model meet the QStrings of the windows.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace tavrune {

QString toQString(std::string_view windows1252);

// nullopt when the text holds a character that Windows-1252 cannot store.
std::optional<std::string> toWindows1252(const QString& text);

// Whether every character of the text can be stored.
bool fitsWindows1252(const QString& text);

}  // namespace tavrune
