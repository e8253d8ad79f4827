// Another program writing to a file of the logging folder while the logger
// holds it: a second process that appends a line as any program would (no
// lock of this program, a plain append), and waits for nothing else.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace tov::testing {

// Appends `line` and CR LF to `file` from a child process; true when the
// child wrote it all.
inline bool appendFromAnotherProcess(const std::filesystem::path& file, const std::string& line) {
  const std::string data = line + "\r\n";
  const std::string path = file.string();
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    // Only system calls in the child: the parent's threads may hold locks.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0) ::_exit(1);
    const bool whole = ::write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size());
    ::close(fd);
    ::_exit(whole ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace tov::testing
