#pragma once
// The few system calls that std::filesystem lacks, for fileio.cpp only: open a
// descriptor, ask what it is, read and write it whole, sync it, and make a hard
// link. Each failure comes back as the system's error code.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace tavrune::systemfile {

// An open file descriptor, closed when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  int get() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }
  int release();
  // Closes now and reports what close() said (a late write error on some file systems).
  std::error_code close();

 private:
  int fd_ = -1;
};

enum class Kind { Missing, Regular, Directory, Other };

struct Status {
  Kind kind = Kind::Missing;
  unsigned mode = 0;  // permission bits
  long long size = 0;
  unsigned owner = 0;
  unsigned group = 0;
};

enum class Blocking { Wait, DoNotWait };

struct Opened {
  Descriptor file;
  std::error_code error;
};

Opened openForReading(const std::filesystem::path& path, Blocking blocking);
// An existing file, written where it is (a device, a FIFO, a descriptor's name).
Opened openForWritingInPlace(const std::filesystem::path& path, Blocking blocking);
// A new file that must not exist yet, with the given permission bits (before the umask).
Opened createNew(const std::filesystem::path& path, unsigned mode);
Opened openFolder(const std::filesystem::path& path);

// What the descriptor is; a failure reads as Missing with the error set.
Status status(int fd, std::error_code& error);
// The same for a name, links followed.
Status status(const std::filesystem::path& path, std::error_code& error);
std::error_code setMode(int fd, unsigned mode);
// Gives the file the owner and group, or failing that (not root) the group alone.
std::error_code setOwner(int fd, unsigned owner, unsigned group);
// Where the next read of the descriptor starts; -1 for a pipe or a device.
long long position(int fd);
// Turns off the non-blocking mode a file was opened with, once it is known what it is.
std::error_code waitFromNowOn(int fd);

// Sees each piece as it is read; false ends the read.
using PieceCheck = std::function<bool(std::string_view piece)>;

// Appends everything up to the end of the file; sizeHint is what to expect.
// No memory for the bytes is not_enough_memory, not an exception; a
// non-blocking descriptor with nothing for now is waited for. More than
// maxBytes in all is file_too_large, found by reading one byte beyond and no
// more; a piece that keepReading refuses ends the read with operation_canceled,
// the bytes up to that piece's end kept.
std::error_code readToEnd(int fd, std::string& bytes, std::size_t sizeHint, std::size_t maxBytes = SIZE_MAX,
                          const PieceCheck& keepReading = {});
// Every byte, also through partial writes and a descriptor that is non-blocking.
std::error_code writeAll(int fd, std::string_view bytes);
std::error_code sync(int fd);

// Whether this process may write the file (it says nothing about its folder).
std::error_code checkWritable(const std::filesystem::path& path);

// A second name for an existing file; refused (file_exists) when the new name exists.
std::error_code hardLink(const std::filesystem::path& existing, const std::filesystem::path& newName);

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;

}  // namespace tavrune::systemfile
