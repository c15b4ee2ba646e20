#include "WindowCoverage.h"

namespace {

// The compositor's attribute that says a window is cloaked: shown by its
// style, yet drawn nowhere (a suspended store app, a window on another
// virtual desktop). Such windows are everywhere on a real desktop.
constexpr DWORD kCloakedAttribute = 14;
using GetWindowAttributeFunction = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);

// Found once and kept for the run (the library stays loaded with it); a
// system without the compositor's library has no cloaked windows.
GetWindowAttributeFunction LoadCompositorQuery() {
  HMODULE library = ::LoadLibraryA("dwmapi.dll");
  if (library == nullptr) return nullptr;
  return reinterpret_cast<GetWindowAttributeFunction>(
      reinterpret_cast<void*>(::GetProcAddress(library, "DwmGetWindowAttribute")));
}

bool SystemCloaked(HWND window) {
  static const GetWindowAttributeFunction query = LoadCompositorQuery();
  if (query == nullptr) return false;
  DWORD cloaked = 0;
  return SUCCEEDED(query(window, kCloakedAttribute, &cloaked, sizeof cloaked)) && cloaked != 0;
}

CloakTest installedCloakTest = nullptr;

bool IsCloaked(HWND window) {
  return installedCloakTest != nullptr ? installedCloakTest(window) : SystemCloaked(window);
}

// The Z order can change while it is walked; a walk that meets more windows
// than any desktop holds has gone round a changing list, and says "covered"
// rather than guess.
constexpr int kMostWindowsAbove = 4096;

enum class Presence {
  kAbsent,         // shows nothing and takes no press
  kDrawsOnly,      // shows pixels, but presses pass through it
  kDrawsAndTakes,  // shows pixels and takes the presses on it
};

// How a window above the game shows on the screen, and its rectangle.
//
// A layered window made wholly transparent (alpha 0) draws nothing, and the
// system passes the presses on it to the window below: it is absent. A
// click-through window (layered and transparent to input) lets presses
// through, but it may well draw (an overlay, a notice that fades): its
// pixels would be read as the page's, so it covers the page for reading,
// though not the point of a press. A layered window whose drawing cannot be
// asked for (per-pixel alpha) counts as drawing, the safe side.
Presence PresenceOf(HWND window, RECT* rect) {
  if (!::IsWindowVisible(window) || !::GetWindowRect(window, rect) || ::IsRectEmpty(rect))
    return Presence::kAbsent;
  if (IsCloaked(window)) return Presence::kAbsent;
  const LONG_PTR style = ::GetWindowLongPtrA(window, GWL_EXSTYLE);
  if (style & WS_EX_LAYERED) {
    BYTE alpha = 0;
    DWORD flags = 0;
    if (::GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) && (flags & LWA_ALPHA) && alpha == 0)
      return Presence::kAbsent;
    if (style & WS_EX_TRANSPARENT) return Presence::kDrawsOnly;
  }
  return Presence::kDrawsAndTakes;
}

// Whether a window above window's top-level window, shown as `least` or
// more, satisfies lies(rect).
template <typename Lies>
bool AnyWindowAbove(HWND window, Presence least, Lies lies) {
  HWND top = ::GetAncestor(window, GA_ROOT);
  if (top == nullptr) return false;
  int walked = 0;
  for (HWND above = ::GetWindow(top, GW_HWNDPREV); above != nullptr; above = ::GetWindow(above, GW_HWNDPREV)) {
    if (++walked > kMostWindowsAbove) return true;
    RECT rect{};
    const Presence presence = PresenceOf(above, &rect);
    if (presence == Presence::kAbsent || presence < least) continue;
    if (lies(rect)) return true;
  }
  return false;
}

}  // namespace

// Taking every window above out of the area leaves the whole area exactly
// when none of them meets it, so one intersection per window says what a
// region difference would, without making a region per tick.
bool AreaUnderAnotherWindow(HWND window, const RECT& area) {
  return AnyWindowAbove(window, Presence::kDrawsOnly, [&area](const RECT& rect) {
    RECT common{};
    return ::IntersectRect(&common, &area, &rect) != FALSE;
  });
}

bool PointUnderAnotherWindow(HWND window, POINT screenPoint) {
  return AnyWindowAbove(window, Presence::kDrawsAndTakes,
                        [screenPoint](const RECT& rect) { return ::PtInRect(&rect, screenPoint) != FALSE; });
}

CloakTest SetCloakTest(CloakTest test) {
  const CloakTest previous = installedCloakTest;
  installedCloakTest = test;
  return previous;
}
