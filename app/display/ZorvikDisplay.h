// ZorvikDisplay: the main window's picture area (a static control the main
// dialog subclasses). It shows, over the skin under it, the snapshot of the
// element the game shows or the captured table scaled into the frame, with
// blinking hint markers at the move the engine chose.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "ClassLib.h"
#include "CTransBmp.h"
#include "HintMarkers.h"
#include "KeptFrame.h"
#include "KeptPicture.h"
#include "OffScreenSurface.h"

class ZorvikDisplay : public CStatic {
 public:
  ZorvikDisplay();
  ~ZorvikDisplay() override;

  // The latest screen state; repaints the control.
  void SetState(CString state);
  // The engine's action list as markers; repaints the control.
  void ShowHint(const std::vector<int>& actions);

  static void ResetMarkers(POINT markers[kMarkerCount]);
  void InitPositions();
  // Markers whose x and y are both 0 or more.
  int CountMarkers() const;
  // Draws a bitmap resource with white transparent at (x, y).
  void DrawResourceBitmap(CDC* dc, UINT resourceId, int x, int y);

  const CString& State() const { return state_; }
  const POINT* Markers() const { return markers_; }
  POINT ElementPosition(int element) const;
  const MarkerBlink& Blink() const { return blink_; }
  // Frames of skin and picture composed, and paint buffers made, so far.
  unsigned FramesComposed() const { return frame_.FramesComposed(); }
  unsigned PaintBuffersMade() const { return paintBuffer_.BitmapsMade(); }

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;

 private:
  void Repaint();
  // What the frame shows now besides the skin.
  FrameContent ContentNow() const;
  // Draws the skin and content's picture into target (width x height);
  // false when the picture could not be drawn.
  bool Compose(HDC target, bool offScreen, int width, int height, const FrameContent& content);
  // Draws a picture with white transparent at `at`, from its prepared copy
  // (prepared again when its change count or the size differ); false when
  // GDI refused to prepare a picture that has something to draw.
  bool DrawKept(HDC dc, bool offScreen, KeptPicture& kept, HBITMAP picture, uint64_t changeCount, SIZE size,
                POINT at);

  CString state_;
  CBitmap background_;
  POINT markers_[kMarkerCount] = {};
  CTransBmp markerPicture_;
  POINT positions_[kScreenElementCount] = {};
  MarkerBlink blink_;

  // Prepared copies of the pictures drawn: the element snapshot shown, the
  // table picture (both into the frame) and the marker (on every paint).
  KeptPicture snapshot_;
  KeptPicture table_;
  KeptPicture marker_;
  // The skin with the picture, and the buffer every paint draws in.
  KeptFrame frame_;
  OffScreenSurface paintBuffer_;
};
