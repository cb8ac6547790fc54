#include "fileio/fileio.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>

#include "fileio/systemfile.h"

namespace tavrune {

namespace fs = std::filesystem;
using systemfile::Blocking;
using systemfile::Kind;
using systemfile::Opened;

namespace {

class FileErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "tavrune.fileio"; }
  std::string message(int code) const override {
    return code == kStopped ? "Not read to its end" : "Not a regular file";
  }
  static constexpr int kNotRegular = 1;
  static constexpr int kStopped = 2;
};

const FileErrorCategory& fileErrors() {
  static const FileErrorCategory category;
  return category;
}

Blocking blockingFor(Waiting waiting) {
  return waiting == Waiting::Allowed ? Blocking::Wait : Blocking::DoNotWait;
}

fs::path folderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Where a write lands once symbolic links are followed.
struct Target {
  fs::path file;         // the name to replace: the file the links lead to
  bool exists = false;   // a regular file of that name exists
  unsigned mode = 0666;  // its permission bits, kept by the new file
  unsigned owner = 0;    // and its owner and group, kept where the system lets us
  unsigned group = 0;
  bool inPlace = false;  // not a regular file, or a descriptor's name: write where it is
  std::error_code error;
};

bool isDescriptorLink(const fs::path& link) {
  // /dev/stdout, /dev/fd/N and /proc/self/fd/N are the kernel's links to an
  // open descriptor (often a pipe, whose link text is no path at all).
  std::error_code error;
  const std::string folder = fs::canonical(folderOf(link), error).string();
  return !error && folder.starts_with("/proc/");
}

Target findTarget(const fs::path& path) {
  Target target;
  fs::path name = path;
  // Links are followed by hand, so that the file they name is what gets
  // replaced and the links themselves stay links.
  for (int hops = 0;; ++hops) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(name, error);
    if (status.type() == fs::file_type::not_found) break;
    if (error) {
      target.error = error;
      return target;
    }
    if (status.type() != fs::file_type::symlink) break;
    if (isDescriptorLink(name)) {
      target.inPlace = true;
      return target;
    }
    if (hops == 40) {
      target.error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
      return target;
    }
    const fs::path points = fs::read_symlink(name, error);
    if (error) {
      target.error = error;
      return target;
    }
    name = points.is_absolute() || !name.has_parent_path() ? points : name.parent_path() / points;
  }
  target.file = name;

  std::error_code error;
  const fs::file_status status = fs::status(name, error);
  switch (status.type()) {
    case fs::file_type::not_found:
      return target;
    case fs::file_type::regular: {
      const systemfile::Status old = systemfile::status(name, target.error);
      target.exists = true;
      target.mode = old.mode;
      target.owner = old.owner;
      target.group = old.group;
      if (!target.error) target.error = systemfile::checkWritable(name);
      return target;
    }
    case fs::file_type::directory:
      target.error = std::make_error_code(std::errc::is_a_directory);
      return target;
    default:
      if (error) {
        target.error = error;
      } else {
        target.inPlace = true;
      }
      return target;
  }
}

FileResult writeInPlace(const fs::path& path, std::string_view bytes, Waiting waiting) {
  Opened opened = systemfile::openForWritingInPlace(path, blockingFor(waiting));
  if (opened.error) return {opened.error};
  if (const std::error_code e = systemfile::waitFromNowOn(opened.file.get())) return {e};
  if (const std::error_code e = systemfile::writeAll(opened.file.get(), bytes)) return {e};
  return {opened.file.close()};
}

// A new file beside the target with a name no one else uses.
struct Temporary {
  fs::path name;
  systemfile::Descriptor file;
  std::error_code error;
};

Temporary createTemporary(const fs::path& target, unsigned mode) {
  static unsigned long long counter = 0;
  const auto now =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  // The start of the target's name only: with the dot and the suffix added, a
  // name as long as the file system allows would be too long.
  const std::string base = target.filename().string().substr(0, 64);
  Temporary temporary;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const unsigned long long n = (now + ++counter * 0x9E3779B97F4A7C15ull) % 2176782336ull;  // 36^6
    std::string suffix(6, '0');
    for (std::size_t i = 0, v = n; i < suffix.size(); ++i, v /= 36)
      suffix[i] = "0123456789abcdefghijklmnopqrstuvwxyz"[v % 36];
    temporary.name = folderOf(target) / ("." + base + "." + suffix);
    Opened opened = systemfile::createNew(temporary.name, mode);
    temporary.error = opened.error;
    if (!opened.error) {
      temporary.file = std::move(opened.file);
      return temporary;
    }
    if (opened.error != std::errc::file_exists) break;
  }
  return temporary;
}

FileResult copyFile(const fs::path& from, const fs::path& to) {
  Opened source = systemfile::openForReading(from, Blocking::Wait);
  if (source.error) return {source.error};
  std::error_code error;
  const systemfile::Status status = systemfile::status(source.file.get(), error);
  if (error) return {error};
  std::string bytes;
  error = systemfile::readToEnd(source.file.get(), bytes, static_cast<std::size_t>(status.size));
  if (error) return {error};
  // O_EXCL: an existing backup is never overwritten.
  Opened copy = systemfile::createNew(to, status.mode);
  if (copy.error) return {copy.error};
  // The copy stays the owner's, as a second link would, where this process
  // may; its mode then again, since the umask trimmed it and a new owner clears
  // the set-id bits.
  systemfile::setOwner(copy.file.get(), status.owner, status.group);
  error = systemfile::setMode(copy.file.get(), status.mode);
  if (!error) error = systemfile::writeAll(copy.file.get(), bytes);
  if (!error) error = systemfile::sync(copy.file.get());
  const std::error_code closed = copy.file.close();
  if (!error) error = closed;
  if (error) fs::remove(to, error);
  return {error};
}

bool hardLinksUnavailable(std::error_code error) {
  return error == std::errc::cross_device_link || error == std::errc::operation_not_permitted ||
         error == std::errc::operation_not_supported || error == std::errc::too_many_links;
}

// The backup of the name the user gave, holding the content of the file it leads to.
FileResult backUp(const fs::path& name, const fs::path& file) {
  const fs::path backup = backupName(name);
  const std::error_code linked = systemfile::hardLink(file, backup);
  if (linked && hardLinksUnavailable(linked)) return copyFile(file, backup);
  return {linked};
}

// Whether a write waits until its bytes and its name are on the disk.
enum class Durability { Synced, Unsynced };

// Writes everything to a temporary file beside the target and syncs it;
// before() runs only once all bytes are down, just before the temporary file
// is renamed over the target.
template <typename Before>
FileResult writeThenReplace(const Target& target, std::string_view bytes, Before before,
                            Durability durability = Durability::Synced) {
  // Never readable by more users than the file it replaces, not even while it is written.
  Temporary temporary = createTemporary(target.file, target.exists ? target.mode & 0777u : 0666u);
  if (temporary.error) return {temporary.error};
  const int fd = temporary.file.get();
  std::error_code error = systemfile::writeAll(fd, bytes);
  if (!error && target.exists) {
    // The file stays its owner's (root saving a user's file), or at least its
    // group's; a user who may only write it becomes its owner, as with any
    // editor that saves by renaming. The mode goes last: a change of owner
    // clears the set-ID bits.
    std::error_code ignored;
    const systemfile::Status made = systemfile::status(fd, ignored);
    if (made.owner != target.owner || made.group != target.group)
      systemfile::setOwner(fd, target.owner, target.group);
    error = systemfile::setMode(fd, target.mode);
  }
  if (!error && durability == Durability::Synced) error = systemfile::sync(fd);
  const std::error_code closed = temporary.file.close();
  if (!error) error = closed;
  if (!error) {
    before();
    fs::rename(temporary.name, target.file, error);
  }
  if (error) {
    std::error_code ignored;
    fs::remove(temporary.name, ignored);
    return {error};
  }
  if (durability == Durability::Unsynced) return {};
  // The rename is durable only once the folder is; a folder that cannot be
  // synced does not undo a save that has happened.
  Opened folder = systemfile::openFolder(folderOf(target.file));
  if (!folder.error) systemfile::sync(folder.file.get());
  return {};
}

}  // namespace

std::error_code notARegularFile() { return {FileErrorCategory::kNotRegular, fileErrors()}; }

std::error_code readStopped() { return {FileErrorCategory::kStopped, fileErrors()}; }

namespace {

// Reads the rest of an open descriptor within the limits; a regular file
// larger than the limit is refused by what it says its size is, unread.
ReadResult readOpened(int fd, const systemfile::Status& status, const ReadLimits& limits) {
  ReadResult result;
  std::size_t hint = 0;
  if (status.kind == Kind::Regular) {
    // From where the descriptor stands: standard input may be a file half read.
    const long long at = systemfile::position(fd);
    const long long left = status.size - std::max(at, 0LL);
    if (left > 0 && static_cast<unsigned long long>(left) > limits.maxBytes) {
      result.error = std::make_error_code(std::errc::file_too_large);
      return result;
    }
    // The size is a hint only: a file may grow while it is read.
    hint = static_cast<std::size_t>(std::max(left, 0LL));
  }
  result.error = systemfile::readToEnd(fd, result.bytes, hint, limits.maxBytes, limits.keepReading);
  if (result.error == std::errc::operation_canceled) result.error = readStopped();
  if (result.error) result.bytes.clear();
  return result;
}

}  // namespace

ReadResult readWholeFile(const fs::path& path, Waiting waiting, const ReadLimits& limits) {
  ReadResult result;
  if (waiting == Waiting::Refused) {
    // Refused before it is opened: opening a FIFO lets a writer that waits
    // for a reader go on, and some devices act on being opened. The check
    // after the open below still holds if the name changes in between.
    std::error_code error;
    if (systemfile::status(path, error).kind == Kind::Other && !error) {
      result.error = notARegularFile();
      return result;
    }
  }
  // Not waiting: opening a FIFO without a writer would block, and reading a
  // device may never end.
  Opened opened = systemfile::openForReading(path, blockingFor(waiting));
  if (opened.error) {
    result.error = opened.error;
    return result;
  }
  const systemfile::Status status = systemfile::status(opened.file.get(), result.error);
  if (result.error) return result;
  if (status.kind == Kind::Directory) {
    result.error = std::make_error_code(std::errc::is_a_directory);
    return result;
  }
  if (status.kind != Kind::Regular && waiting == Waiting::Refused) {
    result.error = notARegularFile();
    return result;
  }
  result = readOpened(opened.file.get(), status, limits);
  const std::error_code closed = opened.file.close();
  if (!result.error && closed) {
    result.error = closed;
    result.bytes.clear();
  }
  return result;
}

ReadResult readStandardInput(const ReadLimits& limits) {
  ReadResult result;
  const systemfile::Status status = systemfile::status(systemfile::kStandardInput, result.error);
  if (result.error) return result;
  return readOpened(systemfile::kStandardInput, status, limits);
}

fs::path backupName(const fs::path& path) {
  std::string base = path.filename().string();
  // Not path::stem(): it keeps a name such as ".mcq" whole.
  const std::size_t dot = base.rfind('.');
  if (dot != std::string::npos) base.resize(dot);
  return path.parent_path() / (base + ".BAK");
}

FileResult writeFileSafely(const fs::path& path, std::string_view bytes, Waiting waiting) {
  const Target target = findTarget(path);
  if (target.error) return {target.error};
  if (target.inPlace) return writeInPlace(path, bytes, waiting);
  return writeThenReplace(target, bytes, [] {});
}

FileResult replaceFileWithBackup(const fs::path& path, std::string_view bytes, Waiting waiting) {
  const Target target = findTarget(path);
  if (target.error) return {target.error};
  if (target.inPlace) return writeInPlace(path, bytes, waiting);
  // The backup is made only once the new content is safely written, so a
  // failed write leaves the old file where it was; and it is a second name
  // for the old file rather than the old file moved away, so the name holds
  // the old content up to the rename that puts the new one there.
  return writeThenReplace(target, bytes, [&] {
    if (target.exists) backUp(path, target.file);
  });
}

FileResult writeSettingsFile(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(folderOf(path), error);
  if (error) return {error};
  const Target target = findTarget(path);
  if (target.error) return {target.error};
  if (target.inPlace) return {notARegularFile()};
  return writeThenReplace(
      target, bytes, [] {}, Durability::Unsynced);
}

FileResult writeStandardOutput(std::string_view bytes) {
  return {systemfile::writeAll(systemfile::kStandardOutput, bytes)};
}

void failWritesBeyondTheSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace tavrune
