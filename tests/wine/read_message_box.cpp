// Waits for Quimbral's message box and prints its text.

#include <cstdio>

#include "tests/wine/window_text.h"

int main() {
  constexpr const wchar_t* kDialogClass = L"#32770";
  constexpr int kTextControl = 0xFFFF;
  HWND box = nullptr;
  while (IsWindowVisible(box) == FALSE) {
    Sleep(20);
    box = FindWindowW(kDialogClass, L"Quimbral");
  }
  std::fputs(TextOf(GetDlgItem(box, kTextControl)).c_str(), stdout);
}
