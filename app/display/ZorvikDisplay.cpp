#include "ZorvikDisplay.h"

#include "CBufferDC.h"
#include "EngineHandover.h"
#include "GdiOwners.h"
#include "InterfaceResources.h"
#include "ScreenObjects.h"
#include "Settings.h"

namespace {
// The skin pixel under the display's top-left corner in the main window.
constexpr POINT kSkinUnderDisplay = {8, 11};
}  // namespace

ZorvikDisplay::ZorvikDisplay() {
  background_.LoadBitmap(IDB_SKIN);
  markerPicture_.LoadBitmap(IDB_HINT_MARKER);
  ResetMarkers(markers_);
  InitPositions();
}

ZorvikDisplay::~ZorvikDisplay() = default;

void ZorvikDisplay::ResetMarkers(POINT markers[kMarkerCount]) { ResetMarkerArray(markers); }

void ZorvikDisplay::InitPositions() { FillElementPositions(positions_); }

POINT ZorvikDisplay::ElementPosition(int element) const {
  if (element < 0 || element >= kScreenElementCount) return POINT{-1, -1};
  return positions_[element];
}

int ZorvikDisplay::CountMarkers() const {
  int count = 0;
  for (const POINT& marker : markers_)
    if (marker.x >= 0 && marker.y >= 0) ++count;
  return count;
}

void ZorvikDisplay::Repaint() {
  // Without a window there is nothing to repaint (a null window would mean
  // every window of the desktop).
  if (m_hWnd) Invalidate(TRUE);
}

void ZorvikDisplay::SetState(CString state) {
  state_ = state;
  Repaint();
}

void ZorvikDisplay::ShowHint(const std::vector<int>& actions) {
  HintMovePoints move;
  // The click point is published last by the worker; read it first so a
  // drag target read after it belongs to the same move.
  move.x = MovePoints.x.load(std::memory_order_acquire);
  move.y = MovePoints.y.load(std::memory_order_acquire);
  move.x2 = MovePoints.x2.load(std::memory_order_acquire);
  move.y2 = MovePoints.y2.load(std::memory_order_acquire);
  MarkersForHint(actions, DisplayCapture != nullptr, DisplayCaptureRect, move, positions_,
                 markers_);
  blink_.OnHint(markers_);
  Repaint();
}

void ZorvikDisplay::DrawResourceBitmap(CDC* dc, UINT resourceId, int x, int y) {
  CTransBmp picture;
  if (picture.LoadBitmap(resourceId)) picture.DrawTrans(dc, x, y);
}

BOOL ZorvikDisplay::OnEraseBkgnd(CDC*) { return FALSE; }

void ZorvikDisplay::OnPaint() {
  RECT window{};
  GetWindowRect(&window);
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  if (width <= 0 || height <= 0) {
    CPaintDC validateOnly(this);  // nothing to show in a control of no size
    return;
  }
  CBufferDC dc(this, paintBuffer_);
  // The skin and the picture change far more seldom than the markers blink:
  // they are composed into the kept frame only when they changed, and a
  // paint copies the frame. Should GDI refuse the frame, they are drawn
  // straight into the paint.
  const FrameContent content = ContentNow();
  if (!frame_.Holds(dc.GetSafeHdc(), width, height, content)) {
    if (frame_.Empty())
      Compose(dc.GetSafeHdc(), dc.IsBuffered(), width, height, content);
    else
      frame_.Composed(content, Compose(frame_.Dc(), true, width, height, content));
  }
  if (!frame_.Empty()) ::BitBlt(dc.GetSafeHdc(), 0, 0, width, height, frame_.Dc(), 0, 0, SRCCOPY);
  if (state_.IsEmpty()) return;

  bool draw[kMarkerCount] = {};
  const POINT shown[kMarkerCount] = {markers_[0], markers_[1], markers_[2], markers_[3], markers_[4]};
  blink_.OnPaint(markers_, AlwaysHint, draw);
  for (int i = 0; i < kMarkerCount; ++i)
    if (draw[i])
      DrawKept(dc.GetSafeHdc(), dc.IsBuffered(), marker_, markerPicture_, markerPicture_.HandleStamp(),
               markerPicture_.GetSize(), POINT{shown[i].x - kMarkerHalf, shown[i].y - kMarkerHalf});
}

FrameContent ZorvikDisplay::ContentNow() const {
  FrameContent content;
  content.skinStamp = background_.HandleStamp();
  if (state_.IsEmpty()) return content;
  const int element = ChooseElementPicture(state_, positions_, markers_[0]);
  if (element >= 0) {
    const CTransBmp& snapshot = ElementSnapshots[element];
    content.picture = element;
    content.changeCount = snapshot.HandleStamp();
    content.size = snapshot.GetSize();
    content.at = positions_[element];
  } else if (DisplayCapture) {
    const TableScale scale = ScaleForCapture(DisplayCaptureRect);
    if (!scale.valid) return content;
    content.picture = FrameContent::kTablePicture;
    content.changeCount = DisplayCaptureSerial;
    content.size = SIZE{scale.width, scale.height};
    content.at = kTableOrigin;
  }
  return content;
}

bool ZorvikDisplay::Compose(HDC target, bool offScreen, int width, int height, const FrameContent& content) {
  if (background_.GetSafeHandle()) {
    gdi::MemoryDc skinDc(::CreateCompatibleDC(target));
    gdi::SelectGuard select(skinDc.Get(), background_);
    ::BitBlt(target, 0, 0, width, height, skinDc.Get(), kSkinUnderDisplay.x, kSkinUnderDisplay.y, SRCCOPY);
  }
  if (content.picture == FrameContent::kNoPicture) return true;
  if (content.picture == FrameContent::kTablePicture)
    return DrawKept(target, offScreen, table_, DisplayCapture, content.changeCount, content.size, content.at);
  return DrawKept(target, offScreen, snapshot_, ElementSnapshots[content.picture], content.changeCount,
                  content.size, content.at);
}

bool ZorvikDisplay::DrawKept(HDC dc, bool offScreen, KeptPicture& kept, HBITMAP picture, uint64_t changeCount,
                             SIZE size, POINT at) {
  const ScaledTransPicture& prepared = kept.For(picture, changeCount, size, dc);
  // Off the screen the picture is combined in place; only a paint that
  // could not be buffered needs the copy that keeps it whole.
  if (offScreen)
    prepared.DrawOffScreen(dc, at.x, at.y);
  else
    prepared.Draw(dc, at.x, at.y);
  const SIZE own = CTransBmp::SizeOf(picture);
  const bool somethingToDraw = own.cx > 0 && own.cy > 0 && size.cx > 0 && size.cy > 0;
  return !prepared.Empty() || !somethingToDraw;
}
