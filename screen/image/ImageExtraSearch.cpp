// Searches and fingerprints over other sources.
#include "CaptureCache.h"
#include "GdiOwners.h"
#include "ImageExtras.h"
#include "ImageSearch.h"
#include "PixelKernels.h"
#include "MatchTolerance.h"

namespace {

// ResourcePixels may answer with a null pointer; that becomes a default PixelView here, so callers
// can pass the result straight on. Nothing here frees the pixels: the view refers to the
// PixelImage behind ResourcePixels.
PixelView ResourceView(int id) {
  const PixelImage* pixels = ResourcePixels(id);
  return pixels ? pixels->View() : PixelView();
}

// Turns the percentage into a pixel count from the template's own size: 50 percent of a 9 x 9
// template is 40.5, cut to 40 pixels that may fail. MatchTolerance is read at the moment of the
// call, so whatever value is in force then decides how far a channel may differ.
bool Search(const PixelView& picture, const PixelView& templ, int percent, POINT* hit) {
  return SearchTemplate(picture, templ, MatchTolerance,
                        FuzzyAllowance(percent, templ.width, templ.height), hit);
}

// Search of a rectangle of the picture; the hit in the picture's coordinates.
bool SearchRect(const PixelView& picture, const PixelView& templ, int percent, POINT* hit, int left,
                int top, int right, int bottom) {
  // The crop starts its own coordinates at (0, 0), so a hit in it has to be moved by left and top.
  // With left 100 and top 50, a hit at (12, 7) in the crop is reported as (112, 57).
  PixelImage area;
  area.CropFrom(picture, left, top, right, bottom);
  // The search writes to a local, so the caller's point is touched just once, on a hit and already
  // shifted; hit may be null when the yes or no is enough.
  POINT found{0, 0};
  if (!Search(area.View(), templ, percent, &found)) return false;
  if (hit) *hit = POINT{found.x + left, found.y + top};
  return true;
}

// The two-colour copy used by the masked searches: ink, and white (black when
// the ink is white) for everything else. False when no pixel was ink.
bool MaskView(const PixelView& source, COLORREF ink, int tolerance, PixelImage* masked) {
  // The high byte of a COLORREF is no part of the colour and is masked off before comparing with
  // white. The second colour must differ from the ink: white ink on a white ground would make the
  // whole copy uniform and lose every shape.
  const COLORREF other = (ink & 0xFFFFFF) == RGB(255, 255, 255) ? RGB(0, 0, 0) : RGB(255, 255, 255);
  // Works on a copy, because the source may be resource pixels that later searches read again.
  // CropFrom takes inclusive edges, hence the - 1.
  masked->CropFrom(source, 0, 0, source.width - 1, source.height - 1);
  int count = 0;
  for (int y = 0; y < masked->Height(); ++y) {
    uint8_t* p = masked->Row(y);
    for (int x = 0; x < masked->Width(); ++x, p += 3) {
      // The tolerance is used up here: a near match is written back as the exact ink, so the later
      // search compares two pure colours and no shades.
      const bool isInk = PixelIsColour(p, ink, tolerance);
      count += isInk;
      const COLORREF c = isInk ? ink : other;
      // Pixels are three bytes in the order blue, green, red, the reverse of the RGB macro's
      // arguments.
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
    }
  }
  return count > 0;
}

// Gives client coordinates with right and bottom exclusive. For a client area of 101 x 61 the
// halves are 50 and 30, so quarter 1 is (0, 0, 50, 30) and quarter 4 is (50, 30, 101, 61): the odd
// column and row go to the right and lower quarters.
RECT ClientAreaOf(HWND window, int quarter) {
  RECT client{};
  ::GetClientRect(window, &client);
  // A client rectangle starts at (0, 0), so right and bottom are already its width and height.
  const int w = client.right, h = client.bottom;
  switch (quarter) {
    case 1: return RECT{0, 0, w / 2, h / 2};
    case 2: return RECT{w / 2, 0, w, h / 2};
    case 3: return RECT{0, h / 2, w / 2, h};
    case 4: return RECT{w / 2, h / 2, w, h};
    default: return RECT{0, 0, w, h};
  }
}

}  // namespace

bool FindResourceInResource(int pictureId, int templateId, POINT* hit) {
  return Search(ResourceView(pictureId), ResourceView(templateId), 0, hit);
}

bool FindBitmapInResource(int pictureId, HBITMAP templ, POINT* hit) {
  // Declared outside the search call because the view from DecodeForReading may rest on this image
  // and has to stay valid until the search has finished.
  PixelImage templScratch;
  return Search(ResourceView(pictureId), DecodeForReading(templ, templScratch), 0, hit);
}

bool FindBitmapInResourceRectFuzzy(int pictureId, HBITMAP templ, POINT* hit, int left, int top,
                                   int right, int bottom, int percent) {
  PixelImage templScratch;
  return SearchRect(ResourceView(pictureId), DecodeForReading(templ, templScratch), percent, hit,
                    left, top, right, bottom);
}

// Takes the path through ImageSearch.cpp, where the picture is read with RowsForReading; the
// searches in this file that take a picture bitmap themselves use DecodeForReading.
bool FindTemplateInBitmapFuzzyRaw(HBITMAP picture, HBITMAP templ, POINT* hit, int percent) {
  return FindBitmapInBitmapFuzzy(picture, templ, hit, percent);
}

bool FindTemplateInBitmapFuzzy(HBITMAP picture, int templateId, POINT* hit, int percent) {
  PixelImage pictureScratch;
  return Search(DecodeForReading(picture, pictureScratch), ResourceView(templateId), percent, hit);
}

bool FindTemplateInBitmapRect(HBITMAP picture, int templateId, POINT* hit, int left, int top,
                              int right, int bottom) {
  PixelImage pictureScratch;
  return SearchRect(DecodeForReading(picture, pictureScratch), ResourceView(templateId), 0, hit,
                    left, top, right, bottom);
}

bool FindTemplateInQuarter(HWND window, int templateId, POINT* hit, int quarter, bool drawHit,
                           bool drawArea) {
  RECT area = ClientAreaOf(window, quarter);
  // FindTemplate expects window-relative edges, while ClientAreaOf counts from the client area's
  // corner. Without this step the search would be off by the window's border and caption. The hit
  // comes back window-relative too.
  ClientRectToWindow(window, &area);
  return FindTemplate(window, templateId, hit, area.left, area.top, area.right, area.bottom,
                      drawHit, drawArea);
}

bool FindTemplateInClient(HWND window, int templateId, POINT* hit, bool drawHit, bool drawArea) {
  // Quarter 0 falls into the default case of ClientAreaOf, the whole client area.
  return FindTemplateInQuarter(window, templateId, hit, 0, drawHit, drawArea);
}

bool FindBitmapInClient(HWND window, HBITMAP templ, POINT* hit, bool drawHit, bool drawArea) {
  RECT area = ClientAreaOf(window, 0);
  ClientRectToWindow(window, &area);
  return FindBitmapInWindow(window, templ, hit, area.left, area.top, area.right, area.bottom,
                            drawHit, drawArea);
}

bool FindBitmapInResourceMasked(int pictureId, HBITMAP templ, POINT* hit, COLORREF ink,
                                int tolerance) {
  PixelImage templScratch, maskedPicture, maskedTempl;
  const bool pictureInk = MaskView(ResourceView(pictureId), ink, tolerance, &maskedPicture);
  const bool templInk =
      MaskView(DecodeForReading(templ, templScratch), ink, tolerance, &maskedTempl);
  // Both must contain ink: a template without any would be one flat colour and would match the
  // first flat patch of the picture, which says nothing about the shape.
  if (!pictureInk || !templInk) return false;
  return Search(maskedPicture.View(), maskedTempl.View(), 0, hit);
}

bool FindResourceInBitmapMasked(HBITMAP picture, int templateId, POINT* hit, COLORREF ink,
                                int tolerance) {
  PixelImage pictureScratch, maskedPicture, maskedTempl;
  const bool pictureInk =
      MaskView(DecodeForReading(picture, pictureScratch), ink, tolerance, &maskedPicture);
  const bool templInk = MaskView(ResourceView(templateId), ink, tolerance, &maskedTempl);
  if (!pictureInk || !templInk) return false;
  return Search(maskedPicture.View(), maskedTempl.View(), 0, hit);
}

// Hashes each candidate window afresh, row of offsets by row. A 10 x 10 window in a 100 x 50
// picture has 91 x 41 = 3731 positions, so a miss on a large picture is costly.
bool FindCrcInBitmap(HBITMAP picture, const uint32_t* fingerprint, int width, int height,
                     POINT* hit) {
  if (!fingerprint || width <= 0 || height <= 0) return false;
  PixelImage scratch;
  const PixelView view = DecodeForReading(picture, scratch);
  if (view.Empty() || width > view.width || height > view.height) return false;
  for (int t = 0; t + height <= view.height; ++t)
    for (int x = 0; x + width <= view.width; ++x) {
      // Narrows a copy of the view instead of copying pixels: bits moves to the candidate's corner
      // and the size shrinks, while the remaining fields still describe the full picture's rows.
      PixelView window = view;
      window.bits = view.At(x, t);
      window.width = width;
      window.height = height;
      // The start value is part of the fingerprint. RegionMatchesCrc uses the same one, so a value
      // computed with another start would not match in either.
      if (CrcOfPixels(window, 0xFFFFFFFFu) == *fingerprint) {
        if (hit) *hit = POINT{x + width / 2, t + height / 2};
        return true;
      }
    }
  return false;
}

bool FindCrcInBitmapByValue(HBITMAP picture, uint32_t fingerprint, int width, int height,
                            POINT* hit) {
  return FindCrcInBitmap(picture, &fingerprint, width, height, hit);
}

// Compares one fixed rectangle with the fingerprint instead of sliding a window; the rectangle
// must have exactly the size the fingerprint was taken from.
bool RegionMatchesCrc(HWND window, uint32_t fingerprint, POINT* hit, int left, int top, int right,
                      int bottom, bool drawHit, bool drawArea) {
  PixelImage scratch;
  const PixelView area = CaptureAreaRows(window, left, top, right, bottom, scratch);
  uint32_t crc = 0xFFFFFFFFu;
  if (!area.indexed && !area.Empty()) crc = CrcOfPixels(area, crc);
  const bool found = crc == fingerprint;
  // The edges are inclusive, hence + 1 for the size: left 10 and right 19 are 10 pixels, and the
  // centre is 10 + 5 = 15.
  const POINT centre{left + (right - left + 1) / 2, top + (bottom - top + 1) / 2};
  if (found && hit) *hit = centre;
  if (drawHit || drawArea) {
    gdi::WindowDc dc(window, true);
    if (dc && drawArea) DrawFrame(dc.Get(), left, top, right, bottom, DebugPenGreen);
    if (dc && drawHit && found)
      DrawFrame(dc.Get(), centre.x - area.width / 2, centre.y - area.height / 2,
                centre.x + area.width / 2, centre.y + area.height / 2, DebugPenRed);
  }
  return found;
}
