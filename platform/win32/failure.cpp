#include "platform/failure.h"

#include <windows.h>

#include <cstdlib>

#include "platform/win32/error_codes.h"

namespace platform {

Cause CauseOf(ErrorCode error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
      return Cause::kAccessDenied;
    case kErrorDirectoryNotSupported:
      return Cause::kIsFolder;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return Cause::kInUse;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case kErrorDiskQuotaExceeded:
      return Cause::kDiskFull;
    case ERROR_WRITE_PROTECT:
      return Cause::kDiskReadOnly;
    case ERROR_FILE_TOO_LARGE:
      return Cause::kFileTooLarge;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return Cause::kPathNotFound;
    case ERROR_FILENAME_EXCED_RANGE:
      return Cause::kPathTooLong;
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_WRITE_FAULT:
      return Cause::kDeviceFault;
    default:
      return Cause::kOther;
  }
}

void EndWithMessage(const Text& message) {
  // Without an owner: the form stays hidden, so only an unowned box gets a button on the task bar.
  MessageBoxW(nullptr, message.c_str(), L"Quimbral", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
  std::exit(1);
}

}  // namespace platform
