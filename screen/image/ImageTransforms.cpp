// Crops, coordinate conversions and whole-picture transforms.
#include <cmath>
#include <utility>

#include "CaptureCache.h"
#include "GdiOwners.h"
#include "ImageColour.h"
#include "ImageExtras.h"
#include "WindowHelpers.h"

namespace {

// Replaces *bitmap by a new bitmap of the picture and deletes the old one.
void ReplaceBitmap(HBITMAP* bitmap, const PixelImage& picture) {
  // The old handle is kept aside so that the caller's variable already holds the new value when
  // the old bitmap is deleted.
  HBITMAP old = *bitmap;
  *bitmap = picture.MakeBitmap();
  DeleteHandedBitmap(old);
}

// Checks no bounds; callers must keep both points inside their pictures. The target has three
// bytes per pixel, hence 3 * tx.
void CopyPixel(const PixelView& from, int fx, int fy, PixelImage& to, int tx, int ty) {
  const uint8_t* s = from.At(fx, fy);
  uint8_t* d = to.Row(ty) + 3 * tx;
  d[0] = s[0];
  d[1] = s[1];
  d[2] = s[2];
}

// The picture turned by quarter turns clockwise (1, 2 or 3).
PixelImage Turned(const PixelView& source, int quarters) {
  PixelImage turned;
  // An odd number of quarter turns swaps the sides: 40 x 30 becomes 30 x 40.
  const bool sideways = quarters % 2 == 1;
  turned.Reset(sideways ? source.height : source.width, sideways ? source.width : source.height);
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x) {
      int tx = x, ty = y;
      if (quarters == 1) {
        // For a source 4 wide and 3 high, the top-left pixel (0, 0) goes to (2, 0), the new top
        // right, and (3, 0) goes to (2, 3), the new bottom right.
        tx = source.height - 1 - y;
        ty = x;
      } else if (quarters == 2) {
        tx = source.width - 1 - x;
        ty = source.height - 1 - y;
      } else if (quarters == 3) {
        // Three quarters clockwise is one quarter back: in the same 4 x 3 source, (0, 0) goes to
        // (0, 3), the new bottom left.
        tx = y;
        ty = source.width - 1 - x;
      }
      CopyPixel(source, x, y, turned, tx, ty);
    }
  return turned;
}

}  // namespace

HBITMAP CropResourceBitmap(int left, int top, int right, int bottom, int resourceId) {
  gdi::Bitmap resource(LoadResourceBitmap(resourceId));
  // Both bitmaps have owners, so the loaded resource is freed on return; Release takes the crop
  // out of its owner and hands it to the caller.
  gdi::Bitmap crop;
  CropBitmap(resource.Get(), left, top, right, bottom, gdi::Out(crop));
  return crop.Release();
}

HBITMAP CropBitmapAndDelete(int left, int top, int right, int bottom, HBITMAP source) {
  gdi::Bitmap crop;
  CropBitmap(source, left, top, right, bottom, gdi::Out(crop));
  // Deleted only after the crop has been taken, and whether or not the crop succeeded: the caller
  // gives up source in either case.
  DeleteHandedBitmap(source);
  return crop.Release();
}

void PasteBitmap(int left, int top, int right, int bottom, HBITMAP* source, HBITMAP* target) {
  if (!source || !target || !*source || !*target) return;
  gdi::MemoryDc from(::CreateCompatibleDC(nullptr));
  gdi::MemoryDc to(::CreateCompatibleDC(nullptr));
  if (!from || !to) return;
  // GDI lets a bitmap be selected into one DC at a time, so source and target must be different
  // bitmaps and not selected elsewhere. The guards are declared after the DCs and therefore undone
  // before the DCs go.
  gdi::SelectGuard selectFrom(from.Get(), *source);
  gdi::SelectGuard selectTo(to.Get(), *target);
  ::BitBlt(to.Get(), left, top, right - left + 1, bottom - top + 1, from.Get(), 0, 0, SRCCOPY);
  // The handle stays the same while its pixels change, so the change is reported explicitly.
  BitmapDrawnInto(*target);
}

bool CopyDcRect(HDC dc, const RECT* rect, HBITMAP* out) {
  if (!dc || !rect || !out) return false;
  *out = nullptr;
  const int w = rect->right - rect->left, h = rect->bottom - rect->top;
  if (w <= 0 || h <= 0) return false;
  gdi::MemoryDc memory(::CreateCompatibleDC(dc));
  // Made compatible with dc, not with memory: a new memory DC holds a 1 x 1 monochrome bitmap, and
  // a bitmap compatible with it would be monochrome too.
  gdi::Bitmap bitmap(::CreateCompatibleBitmap(dc, w, h));
  if (!memory || !bitmap) return false;
  bool copied = false;
  {
    // The inner block ends the selection before the bitmap is released, so the caller receives one
    // that is free to be selected elsewhere.
    gdi::SelectGuard select(memory.Get(), bitmap.Get());
    copied = ::BitBlt(memory.Get(), 0, 0, w, h, dc, rect->left, rect->top, SRCCOPY) != FALSE;
  }
  *out = bitmap.Release();
  // When the copy itself fails the bitmap has still been handed out, so the caller must delete
  // *out even after false.
  return copied;
}

// The image library's pointer forms of the common helpers' conversions.
void ClientRectToWindow(HWND window, RECT* rect) {
  if (rect) ClientToWindowRect(window, *rect);
}

void WindowRectToClient(HWND window, RECT* rect) {
  if (rect) ConvertWindowRectToClient(window, *rect);
}

bool FlipBitmap(HBITMAP* bitmap, int kind) {
  if (!bitmap) return true;
  PixelImage source;
  source.Decode(*bitmap);
  const PixelView view = source.View();
  PixelImage flipped;
  flipped.Reset(view.width, view.height);
  // Kind 3 sets both flags, which equals a half turn. Mirroring sends column x to width - 1 - x:
  // in a width of 5, column 0 goes to 4 and column 2 stays.
  const bool upsideDown = kind == 1 || kind == 3, mirrored = kind == 2 || kind == 3;
  for (int y = 0; y < view.height; ++y)
    for (int x = 0; x < view.width; ++x)
      CopyPixel(view, x, y, flipped, mirrored ? view.width - 1 - x : x,
                upsideDown ? view.height - 1 - y : y);
  ReplaceBitmap(bitmap, flipped);
  return true;
}

bool GreyBitmap(HBITMAP source, HBITMAP* out) {
  if (!out) return false;
  PixelImage picture;
  picture.Decode(source);
  for (int y = 0; y < picture.Height(); ++y) {
    uint8_t* p = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x, p += 3) {
      // The weights add up to 1000, so white stays exactly 255 and the result fits a byte. Pure
      // green gives 255 * 587 / 1000 = 149, the fraction dropped.
      const uint8_t grey = static_cast<uint8_t>((p[2] * 299 + p[1] * 587 + p[0] * 114) / 1000);
      p[0] = p[1] = p[2] = grey;
    }
  }
  *out = picture.MakeBitmap();
  return *out != nullptr;
}

bool SaveResourceAsGreyBmp(int resourceId, const char* path) {
  gdi::Bitmap resource(LoadResourceBitmap(resourceId));
  gdi::Bitmap grey;
  GreyBitmap(resource.Get(), gdi::Out(grey));
  return SaveBitmapAsBmp(grey.Get(), path);
}

bool RotateBitmapQuarter(HBITMAP* bitmap, int degrees) {
  // Other angles are refused before the bitmap is touched; the division by 90 below therefore
  // yields 1, 2 or 3, the turns that Turned knows.
  if (degrees != 90 && degrees != 180 && degrees != 270) return false;
  if (!bitmap) return false;
  PixelImage source;
  source.Decode(*bitmap);
  ReplaceBitmap(bitmap, Turned(source.View(), degrees / 90));
  return true;
}

bool RotateBitmap(HBITMAP* bitmap, float angle) {
  if (!bitmap) return true;
  PixelImage source;
  source.Decode(*bitmap);
  const PixelView view = source.View();
  const double radians = static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  const int w = view.width, h = view.height;
  // The size of the box around the turned picture: 10 x 10 at 45 degrees needs 14.14, so 15. The
  // small subtraction absorbs rounding in the cosine and sine, which could otherwise lift an exact
  // 30 slightly and make ceil return 31.
  const int nw = static_cast<int>(std::ceil(std::fabs(w * c) + std::fabs(h * s) - 1e-9));
  const int nh = static_cast<int>(std::ceil(std::fabs(w * s) + std::fabs(h * c) - 1e-9));
  PixelImage turned;
  turned.Reset(nw, nh);
  const double cx = w / 2.0, cy = h / 2.0, ncx = nw / 2.0, ncy = nh / 2.0;
  // Walks the target and looks up each source pixel; walking the source instead would leave holes
  // where rounding skips a target pixel.
  for (int y = 0; y < nh; ++y)
    for (int x = 0; x < nw; ++x) {
      // Back from the turned picture into the source (y grows downwards, so a
      // positive angle turns clockwise on the screen).
      const double dx = x + 0.5 - ncx, dy = y + 0.5 - ncy;
      // floor and not a bare cast, which would turn -0.4 into 0 and smear pixels from just outside
      // onto the edge. Check with 4 x 3 turned by 90 degrees: target (2, 0) has dx 1 and dy -1.5,
      // giving source (0, 0), as in Turned.
      const int sx = static_cast<int>(std::floor(dx * c + dy * s + cx));
      const int sy = static_cast<int>(std::floor(-dx * s + dy * c + cy));
      if (sx >= 0 && sy >= 0 && sx < w && sy < h) CopyPixel(view, sx, sy, turned, x, y);
    }
  ReplaceBitmap(bitmap, turned);
  return true;
}

bool MixBitmaps(HBITMAP first, HBITMAP second, HBITMAP* out, int threshold, int xOffset,
                int yOffset) {
  if (!out) return true;
  PixelImage mixed, other;
  mixed.Decode(first);
  other.Decode(second);
  const PixelView overlay = other.View();
  for (int y = 0; y < mixed.Height(); ++y)
    for (int x = 0; x < mixed.Width(); ++x) {
      // Offsets may be negative: with xOffset -5, column 0 of the result meets column 5 of the
      // overlay.
      const int ox = x - xOffset, oy = y - yOffset;
      if (ox < 0 || oy < 0 || ox >= overlay.width || oy >= overlay.height) continue;
      uint8_t* p = mixed.Row(y) + 3 * x;
      const uint8_t* q = overlay.At(ox, oy);
      for (int c = 0; c < 3; ++c) {
        const int difference = p[c] > q[c] ? p[c] - q[c] : q[c] - p[c];
        // Each channel is judged alone. With threshold 20, 200 against 150 differs by 50 and gives
        // 200 ^ 150 = 94, while 200 against 190 gives 0.
        p[c] = difference > threshold ? static_cast<uint8_t>(p[c] ^ q[c]) : 0;
      }
    }
  *out = mixed.MakeBitmap();
  return true;
}

bool MixResourceBitmap(int resourceId, HBITMAP second, HBITMAP* out, int threshold, int xOffset,
                       int yOffset) {
  // The resource takes the place of the first picture, so it sets the result's size; its bitmap is
  // freed once the mix is done.
  gdi::Bitmap resource(LoadResourceBitmap(resourceId));
  return MixBitmaps(resource.Get(), second, out, threshold, xOffset, yOffset);
}
