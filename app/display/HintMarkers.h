// The hint display's arithmetic, without windows: where the table picture is
// drawn and how large, where a hint puts its markers, which element picture
// is shown, and how the markers blink and expire over the paints that follow
// a hint.
#pragma once

#include <windows.h>

#include <vector>

#include "CString.h"
#include "ScreenElements.h"

constexpr int kMarkerCount = 5;

// The table picture's top-left corner in the display and its largest size.
constexpr POINT kTableOrigin = {1, 6};
constexpr int kTableMaxWidth = 210;
constexpr int kTableMaxHeight = 160;
// A marker picture is centred on its point: its top-left lies this far up
// and left.
constexpr int kMarkerHalf = 12;
// Markers are cleared by the first paint after this many paints since the hint.
constexpr int kMarkerPaints = 5;

struct MarkerArray {
  POINT points[kMarkerCount];
};

// All five markers unset (-1, -1).
void ResetMarkerArray(POINT markers[kMarkerCount]);
bool MarkerSet(POINT marker);
bool SameMarkers(const POINT a[kMarkerCount], const POINT b[kMarkerCount]);

// Per element, the display point of its picture and of a hint at it.
void FillElementPositions(POINT positions[kScreenElementCount]);

// The captured table scaled into the display: the drawn size and the factors
// from window pixels. Invalid for an empty or inverted rectangle.
struct TableScale {
  bool valid = false;
  int width = 0;
  int height = 0;
  double sx = 0.0;
  double sy = 0.0;
};
TableScale ScaleForCapture(const RECT& captureRect);

// The move points as the hint sees them.
struct HintMovePoints {
  int x = -1, y = -1, x2 = -1, y2 = -1;
};

// The markers for an action list: only the first code counts. A move (26)
// marks the click point and the drag target on the table picture, and only
// when a capture exists to put them on; an element code 0..25 marks that
// element's position; any other code marks nothing.
void MarkersForHint(const std::vector<int>& actions, bool haveCapture, const RECT& captureRect,
                    const HintMovePoints& move, const POINT positions[kScreenElementCount],
                    POINT markers[kMarkerCount]);

// The element whose snapshot is drawn for this state, or -1 for the table
// picture: the first present element of 0..14, else the first present one of
// 14..18 that the hint (marker 0) points at.
int ChooseElementPicture(const CString& state, const POINT positions[kScreenElementCount], POINT marker0);

// The blinking of the markers across paints.
class MarkerBlink {
 public:
  // A new hint's markers: the paint count restarts; the markers show at the
  // next paint unless they repeat the previous hint's.
  void OnHint(const POINT markers[kMarkerCount]);
  // One paint: fills draw[i] for the markers to draw now and clears the
  // markers that expire with this paint.
  void OnPaint(POINT markers[kMarkerCount], bool alwaysHint, bool draw[kMarkerCount]);

  int PaintCounter() const { return paintCounter_; }
  bool Hidden() const { return hidden_; }

 private:
  int paintCounter_ = 0;
  bool hidden_ = false;
  POINT previous_[kMarkerCount] = {};
};
