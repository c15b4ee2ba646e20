// Colour analyses over bitmaps and window areas.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "CaptureCache.h"
#include "GdiOwners.h"
#include "ImageColour.h"
#include "ImageExtras.h"
#include "PixelKernels.h"
#include "MatchTolerance.h"

namespace {

RECT ClientArea(HWND window) {
  RECT area{};
  ::GetClientRect(window, &area);
  ClientRectToWindow(window, &area);
  return area;
}

void FrameOnWindow(HWND window, int left, int top, int right, int bottom) {
  gdi::WindowDc dc(window, true);
  if (dc) DrawFrame(dc.Get(), left, top, right, bottom, DebugPenGreen);
}

bool BoundingBoxOf(const PixelView& picture, COLORREF colour, int tolerance, RECT* box,
                   int maxGap) {
  bool any = false;
  RECT found{};
  POINT first{};
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      if (!PixelIsColour(picture.At(x, y), colour, tolerance)) continue;
      if (!any) {
        any = true;
        first = POINT{x, y};
        found = RECT{x, y, x, y};
        continue;
      }
      if (maxGap != 0 && (std::abs(x - first.x) > maxGap || std::abs(y - first.y) > maxGap)) continue;
      found.left = std::min<LONG>(found.left, x);
      found.right = std::max<LONG>(found.right, x);
      found.top = std::min<LONG>(found.top, y);
      found.bottom = std::max<LONG>(found.bottom, y);
    }
  if (any && box) *box = found;
  return any;
}

bool ClustersOf(const PixelView& picture, COLORREF colour, int tolerance, std::list<RECT>& boxes,
                int joinDistance, int minCount) {
  struct Cluster {
    POINT seed;
    RECT box;
    int count;
  };
  std::vector<Cluster> clusters;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      if (!PixelIsColour(picture.At(x, y), colour, tolerance)) continue;
      Cluster* joined = nullptr;
      for (Cluster& c : clusters)
        if (std::abs(x - c.seed.x) <= joinDistance && std::abs(y - c.seed.y) <= joinDistance) {
          joined = &c;
          break;
        }
      if (!joined) {
        clusters.push_back(Cluster{POINT{x, y}, RECT{x, y, x, y}, 1});
        continue;
      }
      joined->box.left = std::min<LONG>(joined->box.left, x);
      joined->box.right = std::max<LONG>(joined->box.right, x);
      joined->box.top = std::min<LONG>(joined->box.top, y);
      joined->box.bottom = std::max<LONG>(joined->box.bottom, y);
      ++joined->count;
    }
  std::list<RECT> result;
  for (const Cluster& c : clusters)
    if (c.count >= minCount) result.push_back(c.box);
  if (result.empty()) return false;
  boxes = std::move(result);
  return true;
}

bool EdgeInView(const PixelView& picture, COLORREF colour, POINT* hit, int axis, int end) {
  // As FindColourEdge over the box (0, 0, width, height), exclusive.
  if (!hit || picture.width == 0 || picture.height == 0) return false;
  ColourEdgeInBox(picture, colour, MatchTolerance, hit, 0, 0, picture.width, picture.height, axis,
                  end);
  return hit->x != -1;
}

}  // namespace

int CountColourInBitmapRect(HBITMAP picture, COLORREF colour, int left, int top, int right,
                            int bottom, int tolerance) {
  PixelImage scratch, area;
  area.CropFrom(DecodeForReading(picture, scratch), left, top, right, bottom);
  return CountColour(area.View(), colour, tolerance);
}

int CountPixelsLike(HBITMAP picture, int x, int y, int tolerance) {
  PixelImage scratch;
  const PixelView view = DecodeForReading(picture, scratch);
  if (view.indexed || x < 0 || y < 0 || x >= view.width || y >= view.height) return 0;
  const uint8_t* p = view.At(x, y);
  return CountColour(view, RGB(p[2], p[1], p[0]), tolerance);
}

bool FindColourEdgeInBitmap(HBITMAP picture, COLORREF colour, POINT* hit, int axis, int end) {
  const std::pair<int, int> size = GetBitmapSize(picture);
  return FindColourEdge(picture, colour, hit, 0, 0, size.first, size.second, axis, end, false);
}

bool FindColourEdgeInWindow(HWND window, COLORREF colour, POINT* hit, int left, int top, int right,
                            int bottom, int axis, int end, bool drawArea) {
  PixelImage scratch;
  const PixelView area = CaptureArea(window, left, top, right, bottom, scratch);
  POINT found = hit ? *hit : POINT{-1, -1};
  const bool ok = EdgeInView(area, colour, &found, axis, end);
  if (hit && (ok || found.x == -1)) *hit = found;
  if (ok && hit) {
    hit->x += left;
    hit->y += top;
  }
  if (drawArea) FrameOnWindow(window, left, top, right, bottom);
  return ok;
}

bool FindColourEdgeInClient(HWND window, COLORREF colour, POINT* hit, int axis, int end,
                            bool drawArea) {
  const RECT area = ClientArea(window);
  return FindColourEdgeInWindow(window, colour, hit, area.left, area.top, area.right, area.bottom,
                                axis, end, drawArea);
}

bool FindColourLeftEdgeInWindow(HWND window, COLORREF colour, POINT* hit, int left, int top,
                                int right, int bottom, bool drawArea) {
  return FindColourEdgeInWindow(window, colour, hit, left, top, right, bottom, 0, 0, drawArea);
}

bool FindColourLeftEdgeInClient(HWND window, COLORREF colour, POINT* hit, bool drawArea) {
  return FindColourEdgeInClient(window, colour, hit, 0, 0, drawArea);
}

bool ColourBoundingBox(HBITMAP picture, COLORREF colour, int tolerance, RECT* box, int maxGap) {
  PixelImage scratch;
  return BoundingBoxOf(DecodeForReading(picture, scratch), colour, tolerance, box, maxGap);
}

bool ColourBoundingBoxInWindow(HWND window, COLORREF colour, int left, int top, int right,
                               int bottom, int tolerance, RECT* box, int maxGap) {
  PixelImage scratch;
  RECT found{};
  if (!BoundingBoxOf(CaptureArea(window, left, top, right, bottom, scratch), colour, tolerance,
                     &found, maxGap))
    return false;
  if (box) *box = RECT{found.left + left, found.top + top, found.right + left, found.bottom + top};
  return true;
}

bool ColourClusters(HBITMAP picture, COLORREF colour, int tolerance, std::list<RECT>& boxes,
                    int joinDistance, int minCount) {
  PixelImage scratch;
  return ClustersOf(DecodeForReading(picture, scratch), colour, tolerance, boxes, joinDistance,
                    minCount);
}

bool ColourClustersInWindow(HWND window, COLORREF colour, int left, int top, int right, int bottom,
                            int tolerance, std::list<RECT>& boxes, int joinDistance, int minCount) {
  PixelImage scratch;
  std::list<RECT> found;
  if (!ClustersOf(CaptureArea(window, left, top, right, bottom, scratch), colour, tolerance, found,
                  joinDistance, minCount))
    return false;
  for (RECT& box : found) ::OffsetRect(&box, left, top);
  boxes = std::move(found);
  return true;
}

bool MaskResourceColour(int resourceId, COLORREF ink, COLORREF other, HBITMAP* out, int tolerance) {
  gdi::Bitmap resource(LoadResourceBitmap(resourceId));
  gdi::Bitmap made;
  const bool any = MaskColour(resource.Get(), ink, other, gdi::Out(made), tolerance);
  if (out) *out = made.Release();
  return any;
}
