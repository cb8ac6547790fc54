#pragma once
// Where the dialogs' file names meet the file layer: a QString becomes the
// bytes the system knows the file by, and a failure becomes a line to show.

#include <QFile>
#include <QString>

#include <filesystem>
#include <system_error>

namespace tavrune {

inline std::filesystem::path toFilePath(const QString& name) {
  return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// "name: reason", the reason in the words of the system.
inline QString failureLine(const QString& name, std::error_code error) {
  return name + QStringLiteral(": ") + QString::fromLocal8Bit(error.message());
}

}  // namespace tavrune
