/*
 * Runs a child program with its standard streams on pipes, and finds programs in PATH. runProcess
 * forks, then feeds the input and collects both outputs in one poll loop, so that neither side
 * blocks the other on a full pipe. The loop runs until both outputs reach their end or the
 * deadline passes; then the child is reaped and its status, time and memory are read. A failed
 * pipe or fork, a timeout or a death by signal leaves finished false and exitCode at -1.
 */
#include "cli/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>

namespace tavrune::testing_support {

namespace {

void closeIfOpen(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options) {
  ProcessResult result;
  // A child that does not read its input must not kill the test.
  ::signal(SIGPIPE, SIG_IGN);
  int in[2], out[2], err[2];
  // The close-on-exec flag keeps the child from holding the write end of its own input, which
  // would hide the end of file from it; the dup2 copies on 0, 1 and 2 do not carry the flag.
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
    return result;

  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // argv points into words, so words must not change after this.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = options.environment;

  const auto started = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid < 0) return result;
  if (pid == 0) {
    // The child: only async-signal-safe calls until exec, but for putenv's
    // string copies made above.
    ::signal(SIGPIPE, SIG_DFL);
    ::dup2(in[0], 0);
    if (options.standardOutputFile.empty()) {
      ::dup2(out[1], 1);
    } else {
      // Opened before the chdir, so a relative name counts from the test's folder, not from
      // workingDirectory. Exit code 126 marks a failed set-up and 127 a failed exec; both come
      // back as finished.
      const int fd = ::open(options.standardOutputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0) ::_exit(126);
      ::dup2(fd, 1);
    }
    ::dup2(err[1], 2);
    if (!options.workingDirectory.empty() && ::chdir(options.workingDirectory.c_str()) != 0) ::_exit(126);
    for (std::string& e : environment) ::putenv(e.data());
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  int inFd = in[1], outFd = out[0], errFd = err[0];
  ::fcntl(inFd, F_SETFL, O_NONBLOCK);
  std::size_t written = 0;
  if (options.input.empty()) closeIfOpen(inFd);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.timeoutMs);
  bool timedOut = false;
  while (outFd >= 0 || errFd >= 0) {
    pollfd fds[3];
    int n = 0;
    if (inFd >= 0) fds[n++] = {inFd, POLLOUT, 0};
    if (outFd >= 0) fds[n++] = {outFd, POLLIN, 0};
    if (errFd >= 0) fds[n++] = {errFd, POLLIN, 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    // An interrupted poll leaves revents at the 0 set above, so the loop below skips the entries
    // and the time left is computed again.
    if (::poll(fds, static_cast<nfds_t>(n), static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    for (int i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == inFd) {
        const ssize_t put = ::write(inFd, options.input.data() + written, options.input.size() - written);
        if (put > 0) written += static_cast<std::size_t>(put);
        // A failed write, as when the child has closed its input, ends the feeding but not the
        // reading.
        if (put < 0 || written == options.input.size()) closeIfOpen(inFd);
        continue;
      }
      char buffer[65536];
      const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        (fds[i].fd == outFd ? result.out : result.err).append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        closeIfOpen(fds[i].fd == outFd ? outFd : errFd);
      }
    }
  }
  closeIfOpen(inFd);
  closeIfOpen(outFd);
  closeIfOpen(errFd);
  // wait4 has no time limit, so a child past its deadline is killed first.
  if (timedOut) ::kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  result.peakResidentKiB = usage.ru_maxrss;
  if (timedOut || !WIFEXITED(status)) return result;
  result.finished = true;
  result.exitCode = WEXITSTATUS(status);
  return result;
}

std::optional<std::filesystem::path> findExecutable(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

}  // namespace tavrune::testing_support
