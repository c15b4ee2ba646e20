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
#include "KeptPicture.h"

class CBufferDC;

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

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;

 private:
  void Repaint();
  // Draws a picture with white transparent at `at`, from its prepared copy
  // (prepared again when its change count or the size differ).
  void DrawKept(CBufferDC& dc, KeptPicture& kept, HBITMAP picture, uint64_t changeCount, SIZE size, POINT at);

  CString state_;
  CBitmap background_;
  POINT markers_[kMarkerCount] = {};
  CTransBmp markerPicture_;
  POINT positions_[kScreenElementCount] = {};
  MarkerBlink blink_;

  // Prepared copies of the pictures drawn on every paint: the element
  // snapshot shown, the table picture and the marker.
  KeptPicture snapshot_;
  KeptPicture table_;
  KeptPicture marker_;
};
