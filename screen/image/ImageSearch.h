// Template search: finds a small template picture inside a picture or inside
// an inclusive window-relative rectangle of a window.
//
// Order and result, shared by every search here:
//  - candidates go by top offset first (top row down), then left offset
//    (left to right); the first candidate that passes is the hit;
//  - a pixel passes when blue, green and red each differ from the template's
//    by at most MatchTolerance (inclusive);
//  - the hit is the centre of the template's box: (x + w / 2, t + h / 2),
//    halves truncating;
//  - a miss returns false and leaves *hit as it was;
//  - an empty or missing picture or template (NULL, a failed capture, a
//    resource id without a bitmap, a 0 x 0 template) is a miss.
// Palette images (8 bits per pixel or fewer) compare colours for equality:
// the tolerance and the fuzzy allowance play no part then.
//
// Searches over a window other than the desktop read the game window's
// capture of the current tick (WindowCapture); it is decoded once per capture
// and reused by every search, count and glyph read of that tick. Resource
// templates are decoded once per run. No search changes or deletes a bitmap
// it is given.
#pragma once

#include <windows.h>

// Exact search of the template in the whole picture.
bool FindBitmapInBitmap(HBITMAP picture, HBITMAP templ, POINT* hit);

// Fuzzy search: up to (int)((float)percent / 100.0f * (float)(w * h)) of the
// template's pixels may fail; one more drops the candidate.
bool FindBitmapInBitmapFuzzy(HBITMAP picture, HBITMAP templ, POINT* hit, int percent);

// Searches the inclusive rectangle of the window (CaptureRect: the tick's
// capture for the game window, live for the desktop window); the hit is
// window-relative. drawHit / drawArea outline the hit (red) and the area
// (green) on the screen over the window: developer aids.
bool FindBitmapInWindow(HWND window, HBITMAP templ, POINT* hit, int left, int top, int right,
                        int bottom, bool drawHit, bool drawArea);
bool FindBitmapInWindowFuzzy(HWND window, HBITMAP templ, POINT* hit, int left, int top, int right,
                             int bottom, bool drawHit, bool drawArea, int percent);

// Whether a window search outlines its hit and its search area on the window
// (a developer aid). The program itself outlines neither.
constexpr bool kOutlineHit = true;
constexpr bool kNoHitOutline = false;
constexpr bool kOutlineArea = true;
constexpr bool kNoAreaOutline = false;

// The same with a template from the program's bitmap resources.
bool FindTemplate(HWND window, int templateId, POINT* hit, int left, int top, int right, int bottom,
                  bool drawHit, bool drawArea);
bool FindTemplateFuzzy(HWND window, int templateId, POINT* hit, int left, int top, int right,
                       int bottom, bool drawHit, bool drawArea, int percent);

// A resource template searched in an inclusive window-relative rectangle,
// fuzzy when percent is above 0, outlining nothing.
bool FindTemplateInArea(HWND window, int templateId, POINT* hit, const RECT& area, int percent = 0);
// The same searched as the template catalogue says (its tolerance and fuzzy
// share); MatchTolerance is 0 again afterwards.
bool FindCataloguedTemplate(HWND window, int templateId, POINT* hit, const RECT& area);

// FindBitmapInWindow for a template the caller owns and keeps.
bool FindBitmapTemplate(HWND window, HBITMAP templ, POINT* hit, int left, int top, int right,
                        int bottom, bool drawHit, bool drawArea);

// A resource template in the caller's picture; the hit in the picture's
// coordinates.
bool FindTemplateInBitmap(HBITMAP picture, int templateId, POINT* hit);

// FindBitmapInBitmap under a second name.
bool FindTemplateInBitmapRaw(HBITMAP picture, HBITMAP templ, POINT* hit);
