#include "platform/files.h"

#include <fcntl.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>

#include "platform/failure.h"

namespace platform {
namespace {

int output = -1;
Text output_path;

Text ExecutablePath() {
  std::array<char, PATH_MAX> path;
  // The kernel refuses a path that would not fit PATH_MAX, so this one is never cut short.
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length >= 0) {
    return {path.data(), static_cast<std::size_t>(length)};
  }
  // Without /proc, as in a bare chroot, resolve the name under which the kernel was given the executable.
  const auto* started_as = reinterpret_cast<const char*>(getauxval(AT_EXECFN));  // NOLINT(performance-no-int-to-ptr)
  if (realpath(started_as, path.data()) == nullptr) {
    FailToFindProgramFolder(errno);
  }
  return path.data();
}

// Closes first: if the program was started without standard error, the file holds that descriptor, and the message
// would land in it.
[[noreturn]] void AbandonOutput(int error) {
  close(output);
  FailToWrite(output_path, error);
}

}  // namespace

Text ProgramFolder() {
  Text path = ExecutablePath();
  const std::size_t separator = path.rfind('/');
  path.resize(separator == 0 ? 1 : separator);
  return path;
}

void OpenOutput(const Text& path) {
  // A file-size limit, or a pipe without a reader, is to fail the write instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);

  // Only the last backslash separates; any other is part of a folder's name.
  output_path = path;
  output_path[output_path.rfind('\\')] = '/';
  output = open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (output < 0) {
    FailToWrite(output_path, errno);
  }
}

void AppendToOutput(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(output, bytes.data(), bytes.size());
    if (written > 0) {
      bytes = bytes.subspan(written);
    } else if (written == 0) {
      AbandonOutput(EIO);
    } else if (errno != EINTR) {
      AbandonOutput(errno);
    }
  }
}

void CloseOutput() {
  if (close(output) != 0) {
    FailToWrite(output_path, errno);
  }
}

}  // namespace platform
