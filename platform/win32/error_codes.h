#pragma once

#include "platform/failure.h"

// Two of Windows' error codes that MinGW-w64 has no names for.
namespace platform {

inline constexpr ErrorCode kErrorDirectoryNotSupported = 336;
inline constexpr ErrorCode kErrorDiskQuotaExceeded = 1295;

}  // namespace platform
