// Finding the browser window that may show the game among the desktop's
// top-level windows, and a child window by its class name.
#pragma once

#include <windows.h>

#include <list>
#include <string>
#include <vector>

// Appends every candidate top-level window, in the order the desktop
// enumerates them (topmost first), and returns the vector's size afterwards.
int ListCandidateWindows(std::vector<HWND>& candidates);

// The test of one window; lParam is the std::vector<HWND>*. Always TRUE.
BOOL CALLBACK CandidateWindowEnumProc(HWND window, LPARAM lParam);

// Whether a class name or a title passes the candidate list's fixed
// exclusions (exposed for tests).
bool IsExcludedCandidateClass(const char* className);
bool IsExcludedCandidateTitle(const char* title);

// What the matcher callbacks get: the first window whose text contains every
// include string and no exclude string.
struct WindowMatchRequest {
  std::list<std::string> include;
  std::list<std::string> exclude;
  bool foregroundOnly = false;
  bool skipMinimised = false;
  bool caseSensitive = false;
  HWND result = nullptr;
};

// The flags of the window searches below, named at the call.
constexpr bool kForegroundOnly = true;
constexpr bool kAnyZOrder = false;
constexpr bool kSkipMinimised = true;
constexpr bool kWithMinimised = false;
constexpr bool kCaseSensitive = true;
constexpr bool kAnyCase = false;

BOOL CALLBACK TopWindowTitleEnumProc(HWND window, LPARAM lParam);
BOOL CALLBACK ChildTitleEnumProc(HWND window, LPARAM lParam);
BOOL CALLBACK ChildClassEnumProc(HWND window, LPARAM lParam);

HWND FindTopWindowMatching(const std::list<std::string>& include,
                           const std::list<std::string>& exclude, bool foregroundOnly,
                           bool skipMinimised, bool caseSensitive);
HWND FindTopWindowByTitle(const std::string& a, bool foregroundOnly, bool skipMinimised,
                          bool caseSensitive);
HWND FindTopWindowByTitle(const std::string& a, const std::string& b, bool foregroundOnly,
                          bool skipMinimised, bool caseSensitive);
HWND FindTopWindowByTitle(const std::string& a, const std::string& b, const std::string& c,
                          bool foregroundOnly, bool skipMinimised, bool caseSensitive);
HWND FindTopWindowByTitle(const std::string& a, const std::string& b, const std::string& c,
                          const std::string& notThis, bool foregroundOnly, bool skipMinimised,
                          bool caseSensitive);

HWND FindChildWindowMatchingTitle(HWND parent, const std::list<std::string>& include,
                                  const std::list<std::string>& exclude, bool caseSensitive);
HWND FindChildWindowMatchingClass(HWND parent, const std::list<std::string>& include,
                                  const std::list<std::string>& exclude, bool caseSensitive);
HWND FindChildWindowByTitle(HWND parent, const std::string& fragment, bool caseSensitive);
// The first descendant, in EnumChildWindows order, whose class name contains
// the fragment (case-insensitive unless asked); NULL when there is none.
HWND FindChildWindowByClass(HWND parent, const std::string& fragment, bool caseSensitive);
