#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Text as the system holds it: bytes on Linux, 16-bit units on Windows. Paths stay in this form from end to end,
// because a folder's name need not be valid Unicode and would not survive a conversion.
using Text = std::filesystem::path::string_type;

Text ToText(std::string_view utf8);

}  // namespace platform
