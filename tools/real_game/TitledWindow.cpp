/*
 * Finds a window by running MatchTitle over the top-level windows, with a TitleSearch carrying the
 * wanted part in and the handle out, and captures a window into a PixelImage.
 */
#include "TitledWindow.h"

#include <algorithm>
#include <cctype>

#include "GdiOwners.h"
#include "WindowAreaCapture.h"

namespace {

constexpr int kTextBufferSize = 512;

struct TitleSearch {
  std::string part;  // lower case
  HWND found = nullptr;
};

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

BOOL CALLBACK MatchTitle(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<TitleSearch*>(lParam);
  if (!::IsWindowVisible(window) || ::IsIconic(window)) return TRUE;
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  if (process == ::GetCurrentProcessId() || window == ::GetConsoleWindow()) return TRUE;
  char text[kTextBufferSize] = {};
  ::GetClassNameA(window, text, kTextBufferSize - 1);
  if (std::string(text) == "ConsoleWindowClass") return TRUE;
  ::GetWindowTextA(window, text, kTextBufferSize - 1);
  if (LowerCase(text).find(search.part) == std::string::npos) return TRUE;
  search.found = window;
  // FALSE ends the enumeration, so the frontmost match wins.
  return FALSE;
}

}  // namespace

HWND FindWindowByTitlePart(const std::string& part) {
  // Each title contains the empty string, so an empty part would match an arbitrary window.
  if (part.empty()) return nullptr;
  TitleSearch search;
  search.part = LowerCase(part);
  ::EnumWindows(MatchTitle, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

PixelImage CaptureWindowPicture(HWND window) {
  HBITMAP captured = nullptr;
  const bool ok = CaptureWindowArea(window, captured);
  // Owns the bitmap before ok is looked at, so it is released on both paths.
  gdi::Bitmap owner(captured);
  return ok ? PixelImage::FromBitmap(owner.Get()) : PixelImage();
}
