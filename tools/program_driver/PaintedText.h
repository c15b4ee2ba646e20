// Reading the texts the main window paints over its skin, from the screen
// alone. The window draws each text slot in 13-pixel Arial (a fixed 96 dpi
// height), single-line from the slot's top-left corner; this draws every
// candidate text the same way over the slot's own background colour and
// keeps the one whose ink (pixels more than half-way from the background to
// the text colour) matches the captured slot's best.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "PixelImage.h"

// The main window's text slots.
enum TextSlotIndex { kStatusSlot = 0, kClockSlot = 1, kGamesSlot = 2, kInfoSlot = 3, kTokensSlot = 4, kWonSlot = 5 };

// A slot's rectangle in client pixels (right, bottom exclusive) for a client
// area of width x height.
RECT TextSlotRect(int slot, int clientWidth, int clientHeight);
// White for slots 0 and 1, black for the others.
COLORREF TextSlotColour(int slot);

struct TextMatch {
  std::string text;     // the best candidate ("" when there was none)
  int mismatches = -1;  // pixels whose ink differs; -1 when nothing was compared
  int ink = 0;          // ink pixels of the captured slot
  // A match worth believing: the candidate's ink fits within a few pixels.
  bool Sure() const { return mismatches >= 0 && mismatches <= kSureMismatches; }
  static constexpr int kSureMismatches = 4;
};

// The candidate drawn most like the captured slot picture.
TextMatch MatchPaintedText(const PixelImage& slot, COLORREF textColour, const std::vector<std::string>& candidates);

// The slot of the window as it is on the screen now.
PixelImage CaptureTextSlot(HWND window, int slot);

// "<prefix><n>" for n from 0 to maxValue; the number, or -1 when no
// candidate matches surely.
int ReadPaintedNumber(HWND window, int slot, const std::string& prefix, int maxValue);
// One of the texts, or "?" when none matches surely.
std::string ReadPaintedText(HWND window, int slot, const std::vector<std::string>& candidates);
