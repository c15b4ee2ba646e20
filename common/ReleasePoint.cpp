#include "ReleasePoint.h"

#include <algorithm>
#include <climits>

namespace {

RECT Intersection(const RECT& a, const RECT& b) {
  RECT r{};
  ::IntersectRect(&r, &a, &b);
  return r;
}

// outer without hole, as up to four bands: above, below, left and right of
// the hole. Empty bands are left out.
std::vector<RECT> Without(const RECT& outer, const RECT& hole) {
  const RECT h = Intersection(outer, hole);
  if (::IsRectEmpty(&h)) return ::IsRectEmpty(&outer) ? std::vector<RECT>{} : std::vector<RECT>{outer};
  const RECT bands[] = {
      {outer.left, outer.top, outer.right, h.top},
      {outer.left, h.bottom, outer.right, outer.bottom},
      {outer.left, h.top, h.left, h.bottom},
      {h.right, h.top, outer.right, h.bottom},
  };
  std::vector<RECT> pieces;
  for (const RECT& band : bands)
    if (!::IsRectEmpty(&band)) pieces.push_back(band);
  return pieces;
}

// The point of the pieces nearest to `aim`; false when there are none.
bool NearestPoint(const std::vector<RECT>& pieces, POINT aim, POINT* point) {
  long long best = LLONG_MAX;
  for (const RECT& piece : pieces) {
    const POINT p{std::clamp(aim.x, piece.left, piece.right - 1),
                  std::clamp(aim.y, piece.top, piece.bottom - 1)};
    const long long dx = p.x - aim.x, dy = p.y - aim.y;
    const long long distance = dx * dx + dy * dy;
    if (distance < best) {
      best = distance;
      *point = p;
    }
  }
  return best != LLONG_MAX;
}

POINT Offset(POINT p, const RECT& from, const RECT& to) {
  return POINT{p.x + to.left - from.left, p.y + to.top - from.top};
}

}  // namespace

bool PointOffThePage(const RECT& window, const RECT& page, const std::vector<RECT>& monitors,
                     POINT aim, POINT* point) {
  RECT clear = page;
  InflateRect(&clear, kReleaseClearOfPage, kReleaseClearOfPage);
  std::vector<RECT> frame;
  for (const RECT& band : Without(window, clear))
    for (const RECT& monitor : monitors) {
      const RECT piece = Intersection(band, monitor);
      if (!::IsRectEmpty(&piece)) frame.push_back(piece);
    }
  if (NearestPoint(frame, aim, point)) return true;
  // None of the frame is on a monitor: beside the window. Every piece of a
  // monitor that the frame does not reach lies off the window as well.
  std::vector<RECT> beside;
  for (const RECT& monitor : monitors)
    for (const RECT& piece : Without(monitor, clear)) beside.push_back(piece);
  return NearestPoint(beside, aim, point);
}

POINT GiveUpReleasePoint(const PressedWindow& pressed, POINT pressPoint, const WindowQuery& query,
                         const std::vector<RECT>& monitors) {
  const WindowChange change = WindowChangeSincePress(pressed, query);
  if (change == WindowChange::kNone || change == WindowChange::kLost) return pressPoint;
  RECT window{};
  if (!query.windowRect(pressed.window, &window)) return pressPoint;
  const POINT startNow = Offset(pressPoint, pressed.rect, window);
  if (change == WindowChange::kMoved && query.pointOnScreen(startNow)) return startNow;
  // The page as it is now; a page that cannot be told from its window, or
  // whose rectangle cannot be read, is the whole window.
  RECT page = window;
  if (pressed.page != nullptr && pressed.page != pressed.window) {
    RECT child{};
    if (query.windowRect(pressed.page, &child)) page = child;
  }
  POINT off{};
  if (PointOffThePage(window, page, monitors, startNow, &off)) return off;
  // A page over every monitor leaves no place off it: the start as the
  // window's corner took it is the best guess at the card's own place.
  return query.pointOnScreen(startNow) ? startNow : pressPoint;
}
