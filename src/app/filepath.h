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

inline QString fromFilePath(const std::filesystem::path& path) {
  return QFile::decodeName(path.native().c_str());
}

// "name: reason", the reason in the words of the system.
inline QString failureLine(const QString& name, std::error_code error) {
  return name + QStringLiteral(": ") + QString::fromLocal8Bit(error.message());
}

// The text of a write that failed, the same for every file the program writes.
inline const QString kWriteFailed = QStringLiteral("Impossible to write the file !");

// The text of a failed write with the line that says why.
inline QString writeFailedText(const QString& name, std::error_code error) {
  return kWriteFailed + QLatin1Char('\n') + failureLine(name, error);
}

}  // namespace tavrune
