// A window-relative point as the engine and the screen reader hand it around:
// a plain pair of ints, not the platform's POINT (the engine builds without
// windows.h); convert at the border (ScreenPoint{p.x, p.y}).
#pragma once

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

inline bool operator==(const ScreenPoint& a, const ScreenPoint& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const ScreenPoint& a, const ScreenPoint& b) { return !(a == b); }
