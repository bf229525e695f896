#include "platform/text.h"

namespace platform {

Text ToText(std::string_view utf8) { return Text(utf8); }

}  // namespace platform
