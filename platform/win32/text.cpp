#include "platform/text.h"

#include <windows.h>

namespace platform {

Text ToText(std::string_view utf8) {
  // UTF-16 never takes more units than UTF-8 takes bytes.
  const int size = static_cast<int>(utf8.size());
  Text text(size, L'\0');
  text.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), size));
  return text;
}

}  // namespace platform
