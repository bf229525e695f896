#include "platform/files.h"

#include <windows.h>

#include "platform/failure.h"
#include "platform/win32/error_codes.h"

namespace platform {
namespace {

HANDLE output = INVALID_HANDLE_VALUE;
Text output_path;

Text ExecutablePath() {
  // A path that does not fit comes back cut short, filling the whole buffer.
  for (Text path(MAX_PATH, L'\0');; path.resize(2 * path.size())) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      FailToFindProgramFolder(GetLastError());
    }
    if (length < path.size()) {
      return path.substr(0, length);
    }
  }
}

// Windows takes a long path only with this prefix. Short ones go without, since it also turns off the tidying that
// lets a doubled separator pass.
Text WithoutLengthLimit(const Text& path) {
  const Text prefix = LR"(\\?\)";
  if (path.size() < MAX_PATH || path.starts_with(prefix)) {
    return path;
  }
  return path.starts_with(LR"(\\)") ? prefix + L"UNC" + path.substr(1) : prefix + path;
}

bool IsFolder(const Text& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Closes first, so that the file is not held locked for as long as the message box stands.
[[noreturn]] void AbandonOutput(DWORD error) {
  CloseHandle(output);
  FailToWrite(output_path, error);
}

}  // namespace

Text ProgramFolder() {
  Text path = ExecutablePath();
  const std::size_t separator = path.rfind(L'\\');
  const bool drive_root = separator == 2 && path[1] == L':';
  path.resize(drive_root ? separator + 1 : separator);
  return path;
}

void OpenOutput(const Text& path) {
  output_path = path;
  const Text unlimited = WithoutLengthLimit(path);
  // Unshared, so that a file in use fails here with its contents intact. Not CREATE_ALWAYS, which refuses hidden files.
  output = CreateFileW(unlimited.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (output == INVALID_HANDLE_VALUE) {
    // Windows reports a folder in the file's place as denied access, which would mislead.
    const DWORD error = GetLastError();
    FailToWrite(path, IsFolder(unlimited) ? kErrorDirectoryNotSupported : error);
  }
  if (SetEndOfFile(output) == FALSE) {
    AbandonOutput(GetLastError());
  }
}

void AppendToOutput(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) == FALSE) {
      AbandonOutput(GetLastError());
    }
    if (written == 0) {
      AbandonOutput(ERROR_WRITE_FAULT);
    }
    bytes = bytes.subspan(written);
  }
}

void CloseOutput() {
  if (CloseHandle(output) == FALSE) {
    FailToWrite(output_path, GetLastError());
  }
}

}  // namespace platform
