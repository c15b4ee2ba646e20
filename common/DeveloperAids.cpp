#include "DeveloperAids.h"

#include <cstdio>

#include "DebugLog.h"

namespace {

int ShowText(HWND window, const char* text, bool ask, const char* checkPoint) {
  const BOOL set = ::SetWindowTextA(window, text);
  if (ask) return ::MessageBoxA(nullptr, checkPoint, nullptr, MB_OK);
  return set;
}

}  // namespace

int ShowNumber(HWND window, int n, bool ask) {
  char text[16];
  std::snprintf(text, sizeof(text), "%d", n);
  return ShowText(window, text, ask, "check point 1");
}

int ShowTwoNumbers(HWND window, int a, int b, bool ask) {
  char text[32];
  std::snprintf(text, sizeof(text), "%d , %d", a, b);
  return ShowText(window, text, ask, "check point 2");
}

int ShowThreeNumbers(HWND window, int a, int b, int c, bool ask) {
  char text[48];
  std::snprintf(text, sizeof(text), "%d , %d , %d", a, b, c);
  return ShowText(window, text, ask, "check point 3");
}

void LogPoint(int x, int y, const char* name) { WriteDebugLog("%s {%d,%d}", name, x, y); }

void LogRect(int left, int top, int right, int bottom, const char* name) {
  WriteDebugLog("%s {%d,%d,%d,%d}", name, left, top, right, bottom);
}
