/*
 * Turns a hint's action codes into marker points on the display, picks the element picture to
 * show, and decides at each paint which markers are drawn. The points MarkersForHint fills in go
 * to MarkerBlink::OnHint, which restarts the count that later OnPaint calls advance. An unset
 * point is (-1, -1) throughout, so a marker expires by being set back to that.
 */
#include "HintMarkers.h"

#include <algorithm>
#include <climits>

namespace {
constexpr POINT kDefaultElementPosition = {60, 80};
constexpr int kLastSnapshotElement = element::kLastButton;  // elements 0..14 show first
constexpr int kLastHintedElement = 18;    // 14..18 show when a hint points at them
}  // namespace

void ResetMarkerArray(POINT markers[kMarkerCount]) {
  for (int i = 0; i < kMarkerCount; ++i) markers[i] = POINT{-1, -1};
}

bool MarkerSet(POINT marker) { return marker.x > -1 && marker.y > -1; }

bool SameMarkers(const POINT a[kMarkerCount], const POINT b[kMarkerCount]) {
  for (int i = 0; i < kMarkerCount; ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

void FillElementPositions(POINT positions[kScreenElementCount]) {
  for (int i = 0; i < kScreenElementCount; ++i) positions[i] = kDefaultElementPosition;
  // The end-of-game element and the first element sit higher; 15, 16 and 17
  // get places of their own, so a marker on one of them names it.
  positions[0] = POINT{60, 60};
  positions[element::kNextGame] = POINT{60, 60};
  positions[element::kNoProgressButton] = POINT{60, 61};
  positions[element::kFirstPowerUp] = POINT{60, 62};
  positions[element::kSecondPowerUp] = POINT{60, 63};
}

// Width and height are capped separately, so the proportions may change. A rectangle from 0 to 419
// is 420 pixels wide, is drawn 210 wide and gives sx 0.5; one within the limits keeps its size
// with factor 1.
TableScale ScaleForCapture(const RECT& r) {
  TableScale scale;
  // Inclusive bounds; computed wide so extreme rectangles cannot overflow.
  const long long w = static_cast<long long>(r.right) - r.left + 1;
  const long long h = static_cast<long long>(r.bottom) - r.top + 1;
  if (w <= 0 || h <= 0) return scale;
  scale.valid = true;
  scale.width = static_cast<int>(std::min<long long>(w, kTableMaxWidth));
  scale.height = static_cast<int>(std::min<long long>(h, kTableMaxHeight));
  scale.sx = static_cast<double>(scale.width) / static_cast<double>(w);
  scale.sy = static_cast<double>(scale.height) / static_cast<double>(h);
  return scale;
}

void MarkersForHint(const std::vector<int>& actions, bool haveCapture, const RECT& captureRect,
                    const HintMovePoints& move, const POINT positions[kScreenElementCount],
                    POINT markers[kMarkerCount]) {
  ResetMarkerArray(markers);
  if (actions.empty()) return;
  const int code = actions.front();
  if (code == kPlayMovePoints) {
    const TableScale scale = ScaleForCapture(captureRect);
    if (!haveCapture || !scale.valid) return;
    auto onTable = [&](int x, int y) {
      // With the capture's left edge at 20 and sx 0.5, window x 100 lands at 80 * 0.5 + 1 = 41.
      return POINT{static_cast<LONG>((x - captureRect.left) * scale.sx + kTableOrigin.x),
                   static_cast<LONG>((y - captureRect.top) * scale.sy + kTableOrigin.y)};
    };
    if (!(move.x == -1 && move.y == -1)) markers[0] = onTable(move.x, move.y);
    if (!(move.x2 == -1 && move.y2 == -1)) markers[1] = onTable(move.x2, move.y2);
    return;
  }
  if (code >= 0 && code < kPlayMovePoints) markers[0] = positions[code];
}

int ChooseElementPicture(const CString& state, const POINT positions[kScreenElementCount], POINT marker0) {
  for (int i = 0; i <= kLastSnapshotElement; ++i)
    if (ElementPresent(state, i)) return i;
  for (int i = kLastSnapshotElement; i <= kLastHintedElement; ++i)
    if (ElementPresent(state, i) && positions[i].x == marker0.x && positions[i].y == marker0.y) return i;
  return -1;
}

void MarkerBlink::OnHint(const POINT markers[kMarkerCount]) {
  paintCounter_ = 0;
  if (!SameMarkers(markers, previous_)) hidden_ = false;
  // Keeps the hint's own points apart from the array OnPaint clears, so a repeated hint is still
  // recognised after its markers expired and the blink phase carries on.
  for (int i = 0; i < kMarkerCount; ++i) previous_[i] = markers[i];
}

void MarkerBlink::OnPaint(POINT markers[kMarkerCount], bool alwaysHint, bool draw[kMarkerCount]) {
  for (int i = 0; i < kMarkerCount; ++i) {
    draw[i] = false;
    if (!MarkerSet(markers[i])) continue;
    draw[i] = !hidden_ || !alwaysHint;
    // The counter is 0 at the first paint after a hint, so the seventh, at 6, clears the markers.
    // Without alwaysHint the first paint draws and clears them together, so the caller must copy
    // the points beforehand.
    if (paintCounter_ > kMarkerPaints || !alwaysHint) markers[i] = POINT{-1, -1};
  }
  if (paintCounter_ < INT_MAX) ++paintCounter_;
  hidden_ = !hidden_;
}
