/*
 * Finds a template picture inside a bitmap or a rectangle of a window; each search ends in
 * SearchTemplate or in an answer remembered from an earlier one. Bitmap searches read the caller's
 * pictures through local scratch images and report the picture's own coordinates. Window searches
 * meet in SearchWindow, which captures the area, asks the memory or searches, moves the hit into
 * window coordinates and then draws any debug frames. MatchTolerance is shared state read during
 * the search, so a different tolerance has to be set before the call and kept until it returns.
 */
#include "ImageSearch.h"

#include "CaptureCache.h"
#include "GdiOwners.h"
#include "PixelKernels.h"
#include "SearchMemo.h"
#include "MatchTolerance.h"
#include "TemplateCatalogue.h"

namespace {

bool SearchBitmaps(HBITMAP picture, HBITMAP templ, POINT* hit, int percent) {
  PixelImage pictureScratch, templScratch;
  const PixelView pictureView = RowsForReading(picture, pictureScratch);
  // Leaves before the template is decoded, as an empty picture cannot contain it.
  if (pictureView.Empty()) return false;
  const PixelView templView = DecodeForReading(templ, templScratch);
  const int allowance = FuzzyAllowance(percent, templView.width, templView.height);
  return SearchTemplate(pictureView, templView, MatchTolerance, allowance, hit);
}

// The debug frames of the window searches, straight onto the screen.
void DrawSearchFrames(HWND window, int left, int top, int right, int bottom, bool found,
                      POINT hit, int templWidth, int templHeight, bool drawHit, bool drawArea) {
  // Without a frame to draw no window DC is taken, so ordinary searches skip that work.
  if (!drawHit && !drawArea) return;
  gdi::WindowDc dc(window, true);
  if (!dc) return;
  if (drawArea) DrawFrame(dc.Get(), left, top, right, bottom, DebugPenGreen);
  if (found && drawHit)
    DrawFrame(dc.Get(), hit.x - templWidth / 2, hit.y - templHeight / 2, hit.x + templWidth / 2,
              hit.y + templHeight / 2, DebugPenRed);
}

// A template that is not one of the program's resources: its searches are
// not remembered.
const int NotAResource = -1;

bool SearchWindow(HWND window, int templateId, const PixelView& templ, POINT* hit, int left, int top,
                  int right, int bottom, bool drawHit, bool drawArea, int percent) {
  PixelImage scratch;
  // The area is fetched even when the answer may be remembered, because RememberedSearch takes it
  // along with the key.
  const PixelView area = CaptureAreaRows(window, left, top, right, bottom, scratch);
  const int tolerance = MatchTolerance;
  const int allowance = FuzzyAllowance(percent, templ.width, templ.height);
  // Results of this lambda count from the area's corner, not the window's; both ways of calling it
  // below rely on that.
  auto search = [&](POINT* at) { return SearchTemplate(area, templ, tolerance, allowance, at); };
  POINT found{0, 0};
  // Only the tick's capture stays put between searches; a live copy of the
  // desktop is searched every time.
  const bool remembered = templateId != NotAResource && window != ::GetDesktopWindow();
  // The key names what can change the answer for one capture: template, tolerance, allowance and
  // rectangle. Drop the allowance, for example, and a fuzzy hit could be returned for an exact
  // search of the same template.
  const bool ok = remembered ? RememberedSearch({templateId, tolerance, allowance, {left, top, right, bottom}},
                                                area, &found, search)
                             : search(&found);
  if (ok) {
    // Shifts remembered and fresh results alike: (12, 7) in an area at left 300, top 200 becomes
    // (312, 207). The local is needed even when hit is null, since the red frame is drawn from it.
    found.x += left;
    found.y += top;
    if (hit) *hit = found;
  }
  DrawSearchFrames(window, left, top, right, bottom, ok, found, templ.width, templ.height, drawHit,
                   drawArea);
  return ok;
}

PixelView ResourceView(int templateId) {
  const PixelImage* pixels = ResourcePixels(templateId);
  return pixels ? pixels->View() : PixelView();
}

}  // namespace

bool FindBitmapInBitmap(HBITMAP picture, HBITMAP templ, POINT* hit) {
  return SearchBitmaps(picture, templ, hit, 0);
}

bool FindBitmapInBitmapFuzzy(HBITMAP picture, HBITMAP templ, POINT* hit, int percent) {
  return SearchBitmaps(picture, templ, hit, percent);
}

bool FindBitmapInWindow(HWND window, HBITMAP templ, POINT* hit, int left, int top, int right,
                        int bottom, bool drawHit, bool drawArea) {
  PixelImage templScratch;
  // All caller bitmaps share the id NotAResource, so a remembered answer could not tell one from
  // another; that is why SearchWindow searches afresh for them.
  return SearchWindow(window, NotAResource, DecodeForReading(templ, templScratch), hit, left, top, right,
                      bottom, drawHit, drawArea, 0);
}

bool FindBitmapInWindowFuzzy(HWND window, HBITMAP templ, POINT* hit, int left, int top, int right,
                             int bottom, bool drawHit, bool drawArea, int percent) {
  PixelImage templScratch;
  return SearchWindow(window, NotAResource, DecodeForReading(templ, templScratch), hit, left, top, right,
                      bottom, drawHit, drawArea, percent);
}

bool FindTemplate(HWND window, int templateId, POINT* hit, int left, int top, int right, int bottom,
                  bool drawHit, bool drawArea) {
  // The id is passed beside the pixels because it serves as the template's name in the key of
  // remembered searches.
  return SearchWindow(window, templateId, ResourceView(templateId), hit, left, top, right, bottom, drawHit,
                      drawArea, 0);
}

bool FindTemplateFuzzy(HWND window, int templateId, POINT* hit, int left, int top, int right,
                       int bottom, bool drawHit, bool drawArea, int percent) {
  return SearchWindow(window, templateId, ResourceView(templateId), hit, left, top, right, bottom, drawHit,
                      drawArea, percent);
}

bool FindTemplateInArea(HWND window, int templateId, POINT* hit, const RECT& area, int percent) {
  // A negative percentage counts as an exact search: -5 becomes 0.
  return SearchWindow(window, templateId, ResourceView(templateId), hit, area.left, area.top, area.right,
                      area.bottom, kNoHitOutline, kNoAreaOutline, percent > 0 ? percent : 0);
}

bool FindCataloguedTemplate(HWND window, int templateId, POINT* hit, const RECT& area) {
  // Has to be a named object: the tolerance is read deep inside the search, and the scope ends
  // only after the return value is computed. As an unnamed temporary it would end at its own
  // semicolon, before the search.
  MatchToleranceScope scope(TemplateTolerance(templateId));
  return FindTemplateInArea(window, templateId, hit, area, TemplateFuzzyPercent(templateId));
}

bool FindBitmapTemplate(HWND window, HBITMAP templ, POINT* hit, int left, int top, int right,
                        int bottom, bool drawHit, bool drawArea) {
  return FindBitmapInWindow(window, templ, hit, left, top, right, bottom, drawHit, drawArea);
}

bool FindTemplateInBitmap(HBITMAP picture, int templateId, POINT* hit) {
  PixelImage pictureScratch;
  const PixelView pictureView = RowsForReading(picture, pictureScratch);
  // An empty picture is not caught beforehand as in SearchBitmaps; SearchTemplate receives the
  // empty view and treats it as a miss.
  return SearchTemplate(pictureView, ResourceView(templateId), MatchTolerance, 0, hit);
}

bool FindTemplateInBitmapRaw(HBITMAP picture, HBITMAP templ, POINT* hit) {
  return FindBitmapInBitmap(picture, templ, hit);
}
