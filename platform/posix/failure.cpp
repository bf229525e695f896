#include "platform/failure.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {

Cause CauseOf(ErrorCode error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return Cause::kAccessDenied;
    case EISDIR:
      return Cause::kIsFolder;
    case ETXTBSY:
    case EBUSY:
      return Cause::kInUse;
    case ENOSPC:
    case EDQUOT:
      return Cause::kDiskFull;
    case EROFS:
      return Cause::kDiskReadOnly;
    case EFBIG:
      return Cause::kFileTooLarge;
    case ENOENT:
    case ENOTDIR:
      return Cause::kPathNotFound;
    case ENAMETOOLONG:
      return Cause::kPathTooLong;
    case EIO:
      return Cause::kDeviceFault;
    default:
      return Cause::kOther;
  }
}

void EndWithMessage(const Text& message) {
  std::fputs((message + '\n').c_str(), stderr);
  std::exit(1);
}

}  // namespace platform
