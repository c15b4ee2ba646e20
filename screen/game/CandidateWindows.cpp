/*
 * Finds windows in two ways. ListCandidateWindows collects the visible, titled, not minimised
 * top-level windows that are large enough and not excluded by class or title. The other searches
 * pack their conditions into a local WindowMatchRequest, pass its address through EnumWindows or
 * EnumChildWindows to a callback, and return the handle that Report left in it. Both enumerations
 * run their callbacks before they return, so the local request and the caller's vector outlive
 * every use of their addresses.
 */
#include "CandidateWindows.h"

#include <shlwapi.h>

#include <cstring>

namespace {

// Shells, task bars, tool windows, dialogs (our own main dialog among them),
// docks and other programs' frames that can never show the game.
const char* const ExcludedClasses[] = {
    "ThumbnailClass",       "Button",
    "Shell_TrayWnd",        "Progman",
    "SysListView32",        "SHELLDLL_DefView",
    "SysHeader",            "CabinetWClass",
    "Desktop User Picture", "DV2ControlHost",
    "SideBar",              "tooltips_class",
    "WorkerW",              "Internet Explorer_Hidden",
    "ComboLBox",            "ThumbnailStackClass",
    "#32770",               "libBRDlg",
    "TCallMonitorForm",     "HwndWrapper",
    "WindowsForms",         "ACMON",
    "LindorZorvikMain",     "ROCKETDOCK",
    "wndclass NumLock OSD", "BasicWindow",
    "TStarForm",            "RfFloatingBar",
    "TForm1",               "Afx:0000000000400000:0",
    "CompatWindowDesktop",  "StartMenuSearchPane",
    "MagnifierWindow",      "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow", "PokkiSimpleAppClass",
    "OSKMainClass",         "CisMainWizard",
    "OtakuSoftware",        "Qt5QWindow",
};

// The sizes include the closing zero, so a title is cut after 249 characters and a class name
// after 99; a fragment beyond the cut is not seen.
const int TitleBufferSize = 250;
const int ClassBufferSize = 100;
const int MatchTextBufferSize = 16768;

bool Contains(const char* text, const std::string& fragment, bool caseSensitive) {
  if (caseSensitive) return std::strstr(text, fragment.c_str()) != nullptr;
  return ::StrStrIA(text, fragment.c_str()) != nullptr;
}

// Every include string present, no exclude string present, and a text at all.
bool TextMatches(const char* text, const WindowMatchRequest& request) {
  // Without this test an empty include list would accept windows that have no text.
  if (text[0] == '\0') return false;
  // The fragments may stand in any order and may overlap: "Card" and "Game" both occur in "Game of
  // Cards".
  for (const std::string& s : request.include)
    if (!Contains(text, s, request.caseSensitive)) return false;
  for (const std::string& s : request.exclude)
    if (Contains(text, s, request.caseSensitive)) return false;
  return true;
}

// Keeps the first match and stops the enumeration there.
BOOL Report(WindowMatchRequest& request, HWND window, bool matched) {
  // Each window overwrites the result, so it holds the match when the enumeration stops there and
  // null after a last window that did not match.
  request.result = matched ? window : nullptr;
  return matched ? FALSE : TRUE;
}

BOOL ChildTextEnum(HWND window, LPARAM lParam, bool byClass) {
  auto& request = *reinterpret_cast<WindowMatchRequest*>(lParam);
  // Zeroed, so a window without text or a failed call leaves an empty string, which TextMatches
  // refuses.
  std::vector<char> text(MatchTextBufferSize, '\0');
  if (byClass)
    ::GetClassNameA(window, text.data(), MatchTextBufferSize);
  else
    ::GetWindowTextA(window, text.data(), MatchTextBufferSize);
  text.back() = '\0';
  return Report(request, window, TextMatches(text.data(), request));
}

}  // namespace

bool IsExcludedCandidateClass(const char* className) {
  // A case-sensitive search for a part of the name, not a comparison of whole names:
  // "tooltips_class" also covers "tooltips_class32", and "Button" drops every class with that word
  // in it. A short new entry can therefore exclude more windows than intended.
  for (const char* excluded : ExcludedClasses)
    if (std::strstr(className, excluded)) return true;
  return false;
}

bool IsExcludedCandidateTitle(const char* title) {
  return std::strstr(title, "Microsoft Store") != nullptr;
}

// Returns TRUE on every path, because a FALSE would end the enumeration and lose the candidates
// that follow.
BOOL CALLBACK CandidateWindowEnumProc(HWND window, LPARAM lParam) {
  auto& candidates = *reinterpret_cast<std::vector<HWND>*>(lParam);
  if (!::IsWindowVisible(window)) return TRUE;
  // A minimised window still counts as visible, so the test above does not drop it.
  if (::GetWindowLongA(window, GWL_STYLE) & WS_MINIMIZE) return TRUE;
  char title[TitleBufferSize] = {};
  ::GetWindowTextA(window, title, TitleBufferSize);
  if (title[0] == '\0') return TRUE;
  char className[ClassBufferSize] = {};
  ::GetClassNameA(window, className, ClassBufferSize);
  if (IsExcludedCandidateClass(className)) return TRUE;
  if (IsExcludedCandidateTitle(title)) return TRUE;
  RECT r = {};
  ::GetWindowRect(window, &r);
  // Both limits are exclusive: 450 x 401 is dropped, 451 x 401 is kept. If the rectangle cannot be
  // read it stays all zero, and the window is dropped.
  if (r.right - r.left > 450 && r.bottom - r.top > 400) candidates.push_back(window);
  return TRUE;
}

int ListCandidateWindows(std::vector<HWND>& candidates) {
  ::EnumWindows(CandidateWindowEnumProc, reinterpret_cast<LPARAM>(&candidates));
  // The vector is not cleared first, so handles it already held are counted too.
  return static_cast<int>(candidates.size());
}

// Rejects through Report rather than with a bare TRUE, so that the result is null again after each
// window that does not fit.
BOOL CALLBACK TopWindowTitleEnumProc(HWND window, LPARAM lParam) {
  auto& request = *reinterpret_cast<WindowMatchRequest*>(lParam);
  if (!::IsWindowVisible(window)) return Report(request, window, false);
  if (request.skipMinimised && (::GetWindowLongA(window, GWL_STYLE) & WS_MINIMIZE))
    return Report(request, window, false);
  // Leaves at most the window that is in front at this moment.
  if (request.foregroundOnly && ::GetForegroundWindow() != window)
    return Report(request, window, false);
  std::vector<char> title(MatchTextBufferSize, '\0');
  ::GetWindowTextA(window, title.data(), MatchTextBufferSize);
  title.back() = '\0';
  char className[ClassBufferSize] = {};
  ::GetClassNameA(window, className, ClassBufferSize);
  // Only this class is refused here, not the whole exclusion list, so a title search can return a
  // dialog that ListCandidateWindows would skip.
  if (std::strstr(className, "ThumbnailClass")) return Report(request, window, false);
  return Report(request, window, TextMatches(title.data(), request));
}

BOOL CALLBACK ChildTitleEnumProc(HWND window, LPARAM lParam) {
  return ChildTextEnum(window, lParam, false);
}

BOOL CALLBACK ChildClassEnumProc(HWND window, LPARAM lParam) {
  return ChildTextEnum(window, lParam, true);
}

HWND FindTopWindowMatching(const std::list<std::string>& include,
                           const std::list<std::string>& exclude, bool foregroundOnly,
                           bool skipMinimised, bool caseSensitive) {
  WindowMatchRequest request;
  request.include = include;
  request.exclude = exclude;
  request.foregroundOnly = foregroundOnly;
  request.skipMinimised = skipMinimised;
  request.caseSensitive = caseSensitive;
  ::EnumWindows(TopWindowTitleEnumProc, reinterpret_cast<LPARAM>(&request));
  return request.result;
}

HWND FindTopWindowByTitle(const std::string& a, bool foregroundOnly, bool skipMinimised,
                          bool caseSensitive) {
  return FindTopWindowMatching({a}, {}, foregroundOnly, skipMinimised, caseSensitive);
}

HWND FindTopWindowByTitle(const std::string& a, const std::string& b, bool foregroundOnly,
                          bool skipMinimised, bool caseSensitive) {
  // Both fragments must occur in the same title.
  return FindTopWindowMatching({a, b}, {}, foregroundOnly, skipMinimised, caseSensitive);
}

HWND FindTopWindowByTitle(const std::string& a, const std::string& b, const std::string& c,
                          bool foregroundOnly, bool skipMinimised, bool caseSensitive) {
  return FindTopWindowMatching({a, b, c}, {}, foregroundOnly, skipMinimised, caseSensitive);
}

HWND FindTopWindowByTitle(const std::string& a, const std::string& b, const std::string& c,
                          const std::string& notThis, bool foregroundOnly, bool skipMinimised,
                          bool caseSensitive) {
  // A title that holds the first three fragments is still passed over when it also holds notThis.
  return FindTopWindowMatching({a, b, c}, {notThis}, foregroundOnly, skipMinimised,
                               caseSensitive);
}

namespace {

// The first child window that the enumeration procedure accepts.
HWND FindChildWindowWith(WNDENUMPROC accept, HWND parent, const std::list<std::string>& include,
                         const std::list<std::string>& exclude, bool caseSensitive) {
  // The foreground and minimised settings are left alone because ChildTextEnum does not look at
  // them; hidden children can match as well. EnumChildWindows also goes down into children of
  // children, so the result need not be a direct child of parent.
  WindowMatchRequest request;
  request.include = include;
  request.exclude = exclude;
  request.caseSensitive = caseSensitive;
  ::EnumChildWindows(parent, accept, reinterpret_cast<LPARAM>(&request));
  return request.result;
}

}  // namespace

HWND FindChildWindowMatchingTitle(HWND parent, const std::list<std::string>& include,
                                  const std::list<std::string>& exclude, bool caseSensitive) {
  return FindChildWindowWith(ChildTitleEnumProc, parent, include, exclude, caseSensitive);
}

HWND FindChildWindowMatchingClass(HWND parent, const std::list<std::string>& include,
                                  const std::list<std::string>& exclude, bool caseSensitive) {
  return FindChildWindowWith(ChildClassEnumProc, parent, include, exclude, caseSensitive);
}

HWND FindChildWindowByTitle(HWND parent, const std::string& fragment, bool caseSensitive) {
  return FindChildWindowMatchingTitle(parent, {fragment}, {}, caseSensitive);
}

HWND FindChildWindowByClass(HWND parent, const std::string& fragment, bool caseSensitive) {
  // The fragment may stand anywhere in the class name: "Edit" also finds "RichEdit20A".
  return FindChildWindowMatchingClass(parent, {fragment}, {}, caseSensitive);
}
