#pragma once
// File access for the open, save and generate commands: read a whole file,
// keep a .BAK copy of a file about to be overwritten, and write a file so that
// a failure never leaves a half-written file in place of the old one.
// Bytes stay bytes here; names are QStrings as the dialogs give them.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace tavrune {

// The whole file, or nullopt when it cannot be opened or read.
std::optional<std::string> readWholeFile(const QString& path);

// The backup name beside the file: its last component without the extension
// (from the last full stop on), plus ".BAK", in the file's own folder.
QString backupName(const QString& path);

// Renames an existing file to its backup name. Fails, leaving both files as
// they are, when a backup of that name already exists. Returns whether it renamed.
bool makeBackupCopy(const QString& path);

// Writes bytes through a temporary file that replaces the target only once
// everything is written. Returns false when the file could not be written.
bool writeFileSafely(const QString& path, std::string_view bytes);

// The file part of save and generate: the new bytes are written to a temporary
// file; then an existing file is moved to its backup name (a failed backup is
// not an error) and the temporary file takes its place. Returns false if
// writing failed, in which case the old file is untouched.
bool replaceFileWithBackup(const QString& path, std::string_view bytes);

}  // namespace tavrune
