#pragma once
// File access for the open, save and generate commands, for tavrune-asm and
// for the desktop program's list of recent projects:
// read a whole file, keep a .BAK copy of a file about to be overwritten, and
// replace a file so that its name always holds either the old or the new
// content. Standard C++ with a few system calls (systemfile.h); no Qt. Names
// are file-system paths (bytes); the windows convert their QStrings at the edge.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace tavrune {

// Whether a command may wait on a FIFO or a device. The windows must not:
// a read or write that would wait is refused there instead.
enum class Waiting { Allowed, Refused };

// The outcome of a file command: empty on success, otherwise the system's
// reason (error.message() is the text to show).
struct FileResult {
  std::error_code error;
  bool ok() const { return !error; }
};

struct ReadResult {
  std::string bytes;
  std::error_code error;
  bool ok() const { return !error; }
};

// What a read may take. More than maxBytes is refused with
// std::errc::file_too_large ("File too large"): a regular file by its size,
// before it is read, anything else once one byte beyond has come in. When
// keepReading is given it sees each piece as it arrives, in order; once it
// returns false the read ends with readStopped(), so that an endless input
// that can no longer be what the caller wants is not read on.
struct ReadLimits {
  std::size_t maxBytes = SIZE_MAX;
  std::function<bool(std::string_view piece)> keepReading;
};

// The error of a read with Waiting::Refused that meets a FIFO, a device or a socket.
std::error_code notARegularFile();
// The error of a read that keepReading ended.
std::error_code readStopped();

// The whole file, read until its end (so a pipe works too). With
// Waiting::Refused anything but a regular file is refused without being read.
ReadResult readWholeFile(const std::filesystem::path& path, Waiting waiting, const ReadLimits& limits = {});
ReadResult readStandardInput(const ReadLimits& limits = {});

// The backup name beside the file: its last component without the extension
// (from the last full stop on), plus ".BAK", in the file's own folder.
std::filesystem::path backupName(const std::filesystem::path& path);

// Writes bytes to a new file beside the target, syncs it, then renames it
// over the target. The target is untouched when writing fails.
FileResult writeFileSafely(const std::filesystem::path& path, std::string_view bytes,
                           Waiting waiting = Waiting::Allowed);

// The file part of save and generate: as writeFileSafely, but once the new
// bytes are down an existing file also gets its backup copy: a second link to
// it or, where the file system has none, a copy. An existing backup is never
// touched, and a failed backup is not an error. The new file keeps the
// old one's permission bits, and its owner and group where the system lets
// this process give them. A symbolic link is written
// through and stays a link; its backup lies beside the link. An existing
// target that is not a regular file (a device, a FIFO, /dev/stdout) is
// written in place, with no backup.
FileResult replaceFileWithBackup(const std::filesystem::path& path, std::string_view bytes,
                                 Waiting waiting = Waiting::Allowed);

// The program's own settings: as writeFileSafely, into a folder made when it
// is missing, and without waiting for the disk. A crash may lose the last
// change but never leaves half a file, and a settings file is not worth the
// wait of a sync on every open. Only a regular file (or none) is written.
FileResult writeSettingsFile(const std::filesystem::path& path, std::string_view bytes);

FileResult writeStandardOutput(std::string_view bytes);

// For a program's start: a write beyond the file-size limit (ulimit -f) then
// fails with "File too large" instead of the signal ending the process, which
// would leave the half-written temporary file behind and report nothing.
void failWritesBeyondTheSizeLimit();

}  // namespace tavrune
