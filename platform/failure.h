#pragma once

#include "platform/text.h"

// Every error leaves the program through here: one message in French, then exit status 1.
namespace platform {

enum class Cause {
  kAccessDenied,
  kIsFolder,
  kInUse,
  kDiskFull,
  kDiskReadOnly,
  kFileTooLarge,
  kPathNotFound,
  kPathTooLong,
  kDeviceFault,
  kOther,
};

// An errno value on Linux, a GetLastError value on Windows.
using ErrorCode = unsigned long;

[[noreturn]] void FailToWrite(const Text& path, ErrorCode error);
[[noreturn]] void FailToFindProgramFolder(ErrorCode error);
[[noreturn]] void FailToLoadForm(ErrorCode error);

// Each system supplies these two, so that the wording above is the same on all of them.
Cause CauseOf(ErrorCode error);
[[noreturn]] void EndWithMessage(const Text& message);

}  // namespace platform
