#include "fileio/systemfile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>

namespace tavrune::systemfile {

namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

Opened opened(int fd) {
  Opened result;
  if (fd < 0) {
    result.error = lastError();
  } else {
    result.file = Descriptor(fd);
  }
  return result;
}

int openRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd = -1;
  do {
    fd = ::open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Grows the buffer; false when there is no memory for it (a file that says
// it is terabytes long, an endless stream).
bool grow(std::string& bytes, std::size_t size) {
  try {
    bytes.resize(size);
    return true;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  return false;
}

// A descriptor that someone else made non-blocking (standard input or
// output) has nothing to give or no room for now: that is no failure.
bool wouldWait() { return errno == EAGAIN || errno == EWOULDBLOCK; }

// Waits for the descriptor; false, with errno set, when poll() fails.
bool waitUntilReady(int fd, short events) {
  pollfd ready{fd, events, 0};
  return ::poll(&ready, 1, -1) >= 0 || errno == EINTR;
}

int nonBlocking(Blocking blocking) { return blocking == Blocking::DoNotWait ? O_NONBLOCK : 0; }

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.release();
  }
  return *this;
}

Descriptor::~Descriptor() { close(); }

int Descriptor::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

std::error_code Descriptor::close() {
  if (fd_ < 0) return {};
  // No retry on EINTR: on Linux the descriptor is gone whatever close() says.
  const int result = ::close(release());
  return result == 0 ? std::error_code{} : lastError();
}

Opened openForReading(const std::filesystem::path& path, Blocking blocking) {
  return opened(openRetrying(path.c_str(), O_RDONLY | O_NOCTTY | nonBlocking(blocking)));
}

Opened openForWritingInPlace(const std::filesystem::path& path, Blocking blocking) {
  // Appending: a name such as /dev/stdout that leads to a file the shell
  // opened with >> must not be written over from its start.
  return opened(openRetrying(path.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | nonBlocking(blocking)));
}

Opened createNew(const std::filesystem::path& path, unsigned mode) {
  return opened(
      openRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY, static_cast<mode_t>(mode)));
}

Opened openFolder(const std::filesystem::path& path) {
  return opened(openRetrying(path.c_str(), O_RDONLY | O_DIRECTORY));
}

namespace {

Status statusFrom(const struct stat& info) {
  Status result;
  result.kind = S_ISREG(info.st_mode) ? Kind::Regular : S_ISDIR(info.st_mode) ? Kind::Directory : Kind::Other;
  result.mode = static_cast<unsigned>(info.st_mode) & 07777u;
  result.size = static_cast<long long>(info.st_size);
  result.owner = static_cast<unsigned>(info.st_uid);
  result.group = static_cast<unsigned>(info.st_gid);
  return result;
}

}  // namespace

Status status(int fd, std::error_code& error) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = lastError();
    return {};
  }
  error.clear();
  return statusFrom(info);
}

Status status(const std::filesystem::path& path, std::error_code& error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    error = lastError();
    return {};
  }
  error.clear();
  return statusFrom(info);
}

std::error_code setMode(int fd, unsigned mode) {
  return ::fchmod(fd, static_cast<mode_t>(mode)) == 0 ? std::error_code{} : lastError();
}

std::error_code setOwner(int fd, unsigned owner, unsigned group) {
  if (::fchown(fd, static_cast<uid_t>(owner), static_cast<gid_t>(group)) == 0) return {};
  return ::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(group)) == 0 ? std::error_code{}
                                                                              : lastError();
}

long long position(int fd) { return static_cast<long long>(::lseek(fd, 0, SEEK_CUR)); }

std::error_code waitFromNowOn(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) return lastError();
  if ((flags & O_NONBLOCK) == 0) return {};
  return ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? std::error_code{} : lastError();
}

std::error_code readToEnd(int fd, std::string& bytes, std::size_t sizeHint, std::size_t maxBytes,
                          const PieceCheck& keepReading) {
  const std::error_code noMemory = std::make_error_code(std::errc::not_enough_memory);
  // The buffer never holds more than one byte beyond the limit: that byte
  // alone tells a file at the limit from one over it.
  const std::size_t most = maxBytes == SIZE_MAX ? SIZE_MAX : maxBytes + 1;
  // One byte beyond the hint, so that a file of the expected size ends in
  // a single read that returns 0 without first growing the buffer.
  std::size_t done = bytes.size();
  if (done >= most) return std::make_error_code(std::errc::file_too_large);
  const std::size_t first = sizeHint > 0 && sizeHint < most ? sizeHint + 1 : 4096;
  if (!grow(bytes, done + std::min(first, most - done))) return noMemory;
  for (;;) {
    if (done == bytes.size()) {
      if (done == most) return std::make_error_code(std::errc::file_too_large);
      // Doubling, but straight to the limit once the next doubling would pass
      // it: the last copy then moves half the limit, not all of it.
      const std::size_t next = bytes.size() > most / 4 ? most : bytes.size() * 2;
      if (!grow(bytes, next)) {
        bytes.resize(done);
        return noMemory;
      }
    }
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      if (wouldWait() && waitUntilReady(fd, POLLIN)) continue;
      bytes.resize(done);
      return lastError();
    }
    if (got == 0) break;
    const std::string_view piece(bytes.data() + done, static_cast<std::size_t>(got));
    done += piece.size();
    if (keepReading && !keepReading(piece)) {
      bytes.resize(done);
      return std::make_error_code(std::errc::operation_canceled);
    }
  }
  bytes.resize(done);
  return {};
}

std::error_code writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      if (wouldWait() && waitUntilReady(fd, POLLOUT)) continue;
      return lastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return {};
}

std::error_code sync(int fd) {
  int result = 0;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? std::error_code{} : lastError();
}

std::error_code checkWritable(const std::filesystem::path& path) {
  return ::access(path.c_str(), W_OK) == 0 ? std::error_code{} : lastError();
}

std::error_code hardLink(const std::filesystem::path& existing, const std::filesystem::path& newName) {
  return ::link(existing.c_str(), newName.c_str()) == 0 ? std::error_code{} : lastError();
}

}  // namespace tavrune::systemfile
