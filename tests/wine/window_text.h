#pragma once

#include <windows.h>

#include <array>
#include <string>

// In UTF-8. Unlike GetWindowText this reads the controls of other programs too.
inline std::string TextOf(HWND window) {
  std::array<wchar_t, 2048> wide{};
  SendMessageW(window, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(wide.data()));
  std::array<char, 3 * wide.size()> utf8{};
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, utf8.data(), utf8.size(), nullptr, nullptr);
  return utf8.data();
}
