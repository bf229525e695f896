#include "platform/form.h"

#include <windows.h>

#include "platform/failure.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kTwipsPerPoint = 20;
constexpr int kLargeIconSize = 32;
constexpr int kSmallIconSize = 16;

// The one form that is loaded, and what Windows holds for it.
struct LoadedForm {
  const Form* description;
  HWND window;
  HWND picture_box;
  HFONT label_font;
};
LoadedForm loaded;

template <typename Handle>
Handle Checked(Handle handle) {
  if (!handle) {
    FailToLoadForm(GetLastError());
  }
  return handle;
}

int Pixels(int twips) {
  HDC screen = GetDC(nullptr);
  const int pixels_per_inch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return MulDiv(twips, pixels_per_inch, kTwipsPerInch);
}

RECT InPixels(const Bounds& bounds) {
  const int left = Pixels(bounds.left);
  const int top = Pixels(bounds.top);
  return {left, top, left + Pixels(bounds.width), top + Pixels(bounds.height)};
}

// Asking for the size of one of the icon's images gives that image as drawn. Windows frees it at the program's end.
HICON IconImage(IconId icon, int size) {
  return static_cast<HICON>(
      Checked(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(icon), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

HWND Create(const wchar_t* window_class, std::string_view text, DWORD style, const RECT& place, HWND parent) {
  return Checked(CreateWindowExW(0, window_class, ToText(text).c_str(), style, place.left, place.top,
                                 place.right - place.left, place.bottom - place.top, parent, nullptr,
                                 GetModuleHandleW(nullptr), nullptr));
}

// A static control has no colours of its own: it asks its parent.
LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message != WM_CTLCOLORSTATIC || l != reinterpret_cast<LPARAM>(loaded.picture_box)) {
    return DefWindowProcW(window, message, w, l);
  }
  const PictureBox& box = loaded.description->picture_box;
  auto* const context = reinterpret_cast<HDC>(w);  // NOLINT(performance-no-int-to-ptr)
  SetTextColor(context, GetSysColor(static_cast<int>(box.foreground)));
  SetBkColor(context, GetSysColor(static_cast<int>(box.background)));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(static_cast<int>(box.background)));
}

HWND CreateFormWindow(const Form& form) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = FormProcedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hIcon = IconImage(form.icon, kLargeIconSize);
  window_class.hIconSm = IconImage(form.icon, kSmallIconSize);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  window_class.lpszClassName = L"QuimbralForm";
  Checked(RegisterClassExW(&window_class));

  const DWORD style = WS_CAPTION | WS_SYSMENU | (form.border == Border::kSizable ? WS_THICKFRAME : 0) |
                      (form.maximise_button ? WS_MAXIMIZEBOX : 0) | (form.minimise_button ? WS_MINIMIZEBOX : 0);
  RECT place = InPixels(form.bounds);
  AdjustWindowRect(&place, style, FALSE);
  return Create(window_class.lpszClassName, form.caption, style, place, nullptr);
}

HWND CreatePictureBox(const PictureBox& box) {
  RECT place = InPixels(box.bounds);
  if (box.sizes_to_picture) {
    const int size = kLargeIconSize + (box.flat_border ? 2 : 0);
    place = {place.left, place.top, place.left + size, place.top + size};
  }
  // SS_CENTERIMAGE keeps the control from resizing itself to the icon without regard to its border.
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | SS_ICON | SS_CENTERIMAGE | (box.flat_border ? WS_BORDER : 0);
  HWND control = Create(L"Static", "", style, place, loaded.window);
  SendMessageW(control, STM_SETICON, reinterpret_cast<WPARAM>(IconImage(box.picture, kLargeIconSize)), 0);
  return control;
}

HFONT MakeFont(const Font& font) {
  LOGFONTW record{};
  record.lfHeight = -Pixels(static_cast<int>(font.points * kTwipsPerPoint));  // negative: without the leading
  record.lfWeight = font.weight;
  record.lfItalic = static_cast<BYTE>(font.italic);
  record.lfUnderline = static_cast<BYTE>(font.underlined);
  record.lfStrikeOut = static_cast<BYTE>(font.struck_out);
  record.lfCharSet = font.character_set;
  ToText(font.name).copy(record.lfFaceName, LF_FACESIZE - 1);
  return Checked(CreateFontIndirectW(&record));
}

HWND CreateLabel(const Label& label, HFONT font) {
  const DWORD style = WS_CHILD | WS_VISIBLE | (label.alignment == Alignment::kCentred ? SS_CENTER : SS_LEFT);
  HWND control = Create(L"Static", label.caption, style, InPixels(label.bounds), loaded.window);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

}  // namespace

void LoadForm(const Form& form) {
  loaded.description = &form;
  loaded.window = CreateFormWindow(form);
  loaded.picture_box = CreatePictureBox(form.picture_box);
  loaded.label_font = MakeFont(form.label.font);
  HWND label = CreateLabel(form.label, loaded.label_font);

  // For Windows the tab order is the stacking order.
  HWND first = form.label.tab_index < form.picture_box.tab_index ? label : loaded.picture_box;
  SetWindowPos(first, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  form.on_load(form);
}

void UnloadForm(const Form& /*form*/) {
  DestroyWindow(loaded.window);
  DeleteObject(loaded.label_font);
  loaded = {};
}

}  // namespace platform
