// Loads Fnotes with a handler of its own, and prints what Windows says of the window and its controls.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <vector>

#include "app/fnotes.h"
#include "tests/wine/window_text.h"

// NOLINTBEGIN(performance-no-int-to-ptr): messages carry handles as integers.
namespace {

std::vector<HWND> created;

LRESULT CALLBACK NoteCreation(int code, WPARAM w, LPARAM l) {
  if (code == HCBT_CREATEWND) {
    created.push_back(reinterpret_cast<HWND>(w));
  }
  return CallNextHookEx(nullptr, code, w, l);
}

void PrintWindow(const char* name, HWND window, const RECT& place) {
  std::printf("%s \"%s\" style %08lX at %ld,%ld size %ldx%ld\n", name, TextOf(window).c_str(),
              GetWindowLongW(window, GWL_STYLE), place.left, place.top, place.right - place.left,
              place.bottom - place.top);
}

void PrintControl(const char* name, HWND control) {
  RECT place;
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  PrintWindow(name, control, place);
}

// Draws the icon on white, and prints it as the pixel art has it.
void PrintIcon(const char* name, ULONG_PTR icon, int size) {
  HDC canvas = CreateCompatibleDC(nullptr);
  SelectObject(canvas, CreateBitmap(size, size, 1, 32, nullptr));
  PatBlt(canvas, 0, 0, size, size, WHITENESS);
  DrawIconEx(canvas, 0, 0, reinterpret_cast<HICON>(icon), 0, 0, 0, nullptr, DI_NORMAL);
  std::printf("%s\n", name);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      std::putchar(GetPixel(canvas, x, y) == RGB(0, 0, 0) ? '#' : '.');
    }
    std::putchar('\n');
  }
}

void PrintFont(HWND control) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  std::printf("font \"%s\" height %ld weight %ld charset %d italic %d underline %d strikeout %d\n", font.lfFaceName,
              font.lfHeight, font.lfWeight, font.lfCharSet, font.lfItalic, font.lfUnderline, font.lfStrikeOut);
}

void PrintColours(HWND control) {
  HDC canvas = CreateCompatibleDC(nullptr);
  SetTextColor(canvas, RGB(1, 2, 3));
  const LRESULT brush = SendMessageW(GetParent(control), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(canvas),
                                     reinterpret_cast<LPARAM>(control));
  std::printf("background is the window colour: %d, foreground the text colour: %d\n",
              static_cast<int>(reinterpret_cast<HBRUSH>(brush) == GetSysColorBrush(COLOR_WINDOW)),
              static_cast<int>(GetTextColor(canvas) == GetSysColor(COLOR_WINDOWTEXT)));
}

void Inspect(const platform::Form& form) {
  HWND window = created.at(0);
  std::erase_if(created, [&](HWND other) { return IsChild(window, other) == FALSE; });

  RECT inner;
  GetClientRect(window, &inner);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&inner), 2);
  PrintWindow("form", window, inner);
  for (HWND control : created) {
    PrintControl("created", control);
  }
  std::printf("first in the tab order: \"%s\"\n", TextOf(GetWindow(window, GW_CHILD)).c_str());
  PrintColours(created.at(0));
  PrintFont(created.at(1));
  PrintIcon("large icon", GetClassLongPtrW(window, GCLP_HICON), 32);
  PrintIcon("small icon", GetClassLongPtrW(window, GCLP_HICONSM), 16);
  PrintIcon("picture", SendMessageW(created.at(0), STM_GETICON, 0, 0), 32);

  platform::UnloadForm(form);
  std::printf("still there after unloading: %d\n", IsWindow(window));
}

}  // namespace
// NOLINTEND(performance-no-int-to-ptr)

int main() {
  _setmode(_fileno(stdout), _O_BINARY);
  SetWindowsHookExW(WH_CBT, NoteCreation, nullptr, GetCurrentThreadId());
  platform::Form form = Fnotes;
  form.on_load = Inspect;
  platform::LoadForm(form);
}
