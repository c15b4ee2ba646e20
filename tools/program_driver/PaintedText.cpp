/*
 * Recognises painted text by comparing pictures, not by reading characters. A slot's rectangle is
 * worked out from the client size, copied from the screen and reduced to an ink mask against its
 * most frequent colour. Each candidate is drawn into a bitmap of the same size and reduced with
 * the same background and threshold, so both masks can be compared index by index. The candidate
 * with the fewest differing pixels wins, and the two Read functions accept it only when it is
 * sure. Pixels come from the screen, so a window lying over the slot spoils the reading.
 */
#include "PaintedText.h"

#include <algorithm>
#include <cstdlib>

#include "ScreenPixels.h"
#include "WindowProbe.h"

namespace {

constexpr int kTextPixelHeight = 13;  // 10 points at a fixed 96 dpi
const char* const kTextFace = "Arial";

// The largest difference in one channel, not a sum, so it stays within 0 to 255: (200,100,50)
// against (190,160,50) gives 60.
int Contrast(COLORREF a, COLORREF b) {
  return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                   std::abs(GetBValue(a) - GetBValue(b))});
}

// A picture of the text drawn as the window draws its slots.
PixelImage DrawCandidate(const std::string& text, int width, int height, COLORREF background, COLORREF colour) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the bitmap top-down, with its first row at the top.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // A negative height asks for the character height, not the taller cell height.
  const HFONT font = CreateFontA(-kTextPixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                 kTextFace);
  PixelImage picture;
  if (dc && bitmap && font) {
    const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    const HBRUSH brush = CreateSolidBrush(background);
    RECT rect{0, 0, width, height};
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, DT_SINGLELINE);
    // GDI may still hold batched drawing calls; they must reach the bitmap before its pixels are
    // read.
    GdiFlush();
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    picture = PixelImage::FromBitmap(bitmap);
  }
  if (font) DeleteObject(font);
  if (bitmap) DeleteObject(bitmap);
  if (dc) DeleteDC(dc);
  return picture;
}

std::vector<bool> InkOf(const PixelImage& picture, COLORREF background, int threshold) {
  std::vector<bool> ink(static_cast<size_t>(picture.Width()) * picture.Height());
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      ink[static_cast<size_t>(y) * picture.Width() + x] = Contrast(picture.GetPixel(x, y), background) > threshold;
  return ink;
}

}  // namespace

// Slots hang on the right and bottom edges: a 400 x 300 client puts the status slot at {9, 279,
// 325, 296}. An unknown slot gives an empty rectangle, which ends as an empty capture and an
// unsure match.
RECT TextSlotRect(int slot, int w, int h) {
  switch (slot) {
    case kStatusSlot: return {9, h - 21, w - 75, h - 4};
    case kClockSlot: return {w - 59, h - 21, w, h - 6};
    case kGamesSlot: return {w - 218, h - 138, w - 116, h - 125};
    case kInfoSlot: return {w - 115, h - 138, w - 5, h - 125};
    case kTokensSlot: return {w - 115, h - 125, w - 5, h - 110};
    case kWonSlot: return {w - 218, h - 125, w - 116, h - 110};
    default: return {};
  }
}

COLORREF TextSlotColour(int slot) {
  return slot == kStatusSlot || slot == kClockSlot ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

TextMatch MatchPaintedText(const PixelImage& slot, COLORREF textColour, const std::vector<std::string>& candidates) {
  TextMatch best;
  if (slot.IsEmpty()) return best;
  const COLORREF background = DominantColour(slot);
  // For white on black this is 127, so ink starts at a contrast of 128. The floor of 1 matters
  // when the background is nearly the text colour.
  const int threshold = std::max(1, Contrast(background, textColour) / 2);
  const std::vector<bool> seen = InkOf(slot, background, threshold);
  const int seenInk = static_cast<int>(std::count(seen.begin(), seen.end(), true));
  for (const std::string& text : candidates) {
    const PixelImage drawn = DrawCandidate(text, slot.Width(), slot.Height(), background, textColour);
    if (drawn.IsEmpty()) continue;
    const std::vector<bool> ink = InkOf(drawn, background, threshold);
    int mismatches = 0;
    for (size_t i = 0; i < ink.size(); ++i) mismatches += ink[i] != seen[i];
    // The first drawn candidate is taken because mismatches starts at -1. A tie keeps the earlier
    // one, so the order of candidates counts.
    if (best.mismatches < 0 || mismatches < best.mismatches) {
      best.text = text;
      best.mismatches = mismatches;
    }
  }
  best.ink = seenInk;
  return best;
}

PixelImage CaptureTextSlot(HWND window, int slot) {
  const Size client = ClientSize(window);
  const RECT r = TextSlotRect(slot, client.width, client.height);
  const POINT origin = ClientOrigin(window);
  return CaptureScreen({origin.x + r.left, origin.y + r.top, origin.x + r.right, origin.y + r.bottom});
}

int ReadPaintedNumber(HWND window, int slot, const std::string& prefix, int maxValue) {
  std::vector<std::string> candidates;
  for (int n = 0; n <= maxValue; ++n) candidates.push_back(prefix + std::to_string(n));
  const TextMatch match = MatchPaintedText(CaptureTextSlot(window, slot), TextSlotColour(slot), candidates);
  if (!match.Sure()) return -1;
  // Skips the prefix before parsing: "Games: 12" leaves "12".
  return std::atoi(match.text.c_str() + prefix.size());
}

std::string ReadPaintedText(HWND window, int slot, const std::vector<std::string>& candidates) {
  const TextMatch match = MatchPaintedText(CaptureTextSlot(window, slot), TextSlotColour(slot), candidates);
  // "" can be a real answer when the caller lists it, so failure needs a text of its own.
  return match.Sure() ? match.text : "?";
}
