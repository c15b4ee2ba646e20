// The rest of the image library: searches and fingerprints over other
// sources, colour analyses, crops and transforms, display and drawing aids.
// The running program calls none of these; the glyph developer tools use
// FindBitmapInResource. Rectangles are inclusive unless stated otherwise,
// every bitmap handed out is new and belongs to the caller, drawing aids that
// name no pen draw with DebugPenGreen, and a missing resource behaves as an
// empty picture.
#pragma once

#include <windows.h>

#include <cstdint>
#include <list>

// --- Searches and fingerprints ----------------------------------------------
bool FindResourceInResource(int pictureId, int templateId, POINT* hit);
bool FindBitmapInResource(int pictureId, HBITMAP templ, POINT* hit);
bool FindBitmapInResourceRectFuzzy(int pictureId, HBITMAP templ, POINT* hit, int left, int top,
                                   int right, int bottom, int percent);
bool FindTemplateInBitmapFuzzyRaw(HBITMAP picture, HBITMAP templ, POINT* hit, int percent);
bool FindTemplateInBitmapFuzzy(HBITMAP picture, int templateId, POINT* hit, int percent);
bool FindTemplateInBitmapRect(HBITMAP picture, int templateId, POINT* hit, int left, int top,
                              int right, int bottom);
// Quarter 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right of the
// client area (halves truncating); any other number the whole client area.
bool FindTemplateInQuarter(HWND window, int templateId, POINT* hit, int quarter, bool drawHit,
                           bool drawArea);
bool FindTemplateInClient(HWND window, int templateId, POINT* hit, bool drawHit, bool drawArea);
bool FindBitmapInClient(HWND window, HBITMAP templ, POINT* hit, bool drawHit, bool drawArea);
// Both pictures reduced to ink and other (white, or black when ink is white)
// before an exact search; false when either has no ink pixel.
bool FindBitmapInResourceMasked(int pictureId, HBITMAP templ, POINT* hit, COLORREF ink,
                                int tolerance);
bool FindResourceInBitmapMasked(HBITMAP picture, int templateId, POINT* hit, COLORREF ink,
                                int tolerance);
// The first w x h window of the picture, in search order, whose fingerprint
// equals the given one; hit = its centre.
bool FindCrcInBitmap(HBITMAP picture, const uint32_t* fingerprint, int width, int height,
                     POINT* hit);
bool FindCrcInBitmapByValue(HBITMAP picture, uint32_t fingerprint, int width, int height,
                            POINT* hit);
bool RegionMatchesCrc(HWND window, uint32_t fingerprint, POINT* hit, int left, int top, int right,
                      int bottom, bool drawHit, bool drawArea);

// --- Colour analyses -------------------------------------------------------------
int CountColourInBitmapRect(HBITMAP picture, COLORREF colour, int left, int top, int right,
                            int bottom, int tolerance);
// Pixels within the tolerance of the colour of pixel (x, y); 0 for a palette
// image or a point outside the picture.
int CountPixelsLike(HBITMAP picture, int x, int y, int tolerance);
bool FindColourEdgeInBitmap(HBITMAP picture, COLORREF colour, POINT* hit, int axis, int end);
bool FindColourEdgeInWindow(HWND window, COLORREF colour, POINT* hit, int left, int top, int right,
                            int bottom, int axis, int end, bool drawArea);
bool FindColourEdgeInClient(HWND window, COLORREF colour, POINT* hit, int axis, int end,
                            bool drawArea);
bool FindColourLeftEdgeInWindow(HWND window, COLORREF colour, POINT* hit, int left, int top,
                                int right, int bottom, bool drawArea);
bool FindColourLeftEdgeInClient(HWND window, COLORREF colour, POINT* hit, bool drawArea);
// Bounding box of the colour's pixels; with maxGap other than 0 a pixel whose
// x or y differs by more than maxGap from the first pixel found is left out.
bool ColourBoundingBox(HBITMAP picture, COLORREF colour, int tolerance, RECT* box, int maxGap);
bool ColourBoundingBoxInWindow(HWND window, COLORREF colour, int left, int top, int right,
                               int bottom, int tolerance, RECT* box, int maxGap);
// Each pixel of the colour joins the first cluster whose seed lies within
// joinDistance in both x and y, else seeds a new one; the boxes of clusters
// with at least minCount pixels replace the list's content.
bool ColourClusters(HBITMAP picture, COLORREF colour, int tolerance, std::list<RECT>& boxes,
                    int joinDistance, int minCount);
bool ColourClustersInWindow(HWND window, COLORREF colour, int left, int top, int right, int bottom,
                            int tolerance, std::list<RECT>& boxes, int joinDistance, int minCount);
bool MaskResourceColour(int resourceId, COLORREF ink, COLORREF other, HBITMAP* out, int tolerance);

// --- Crops, conversions and transforms --------------------------------------------
HBITMAP CropResourceBitmap(int left, int top, int right, int bottom, int resourceId);
HBITMAP CropBitmapAndDelete(int left, int top, int right, int bottom, HBITMAP source);
// Copies the source's top-left (right - left + 1) x (bottom - top + 1) pixels
// into the target at (left, top).
void PasteBitmap(int left, int top, int right, int bottom, HBITMAP* source, HBITMAP* target);
// rect's right and bottom are exclusive here.
bool CopyDcRect(HDC dc, const RECT* rect, HBITMAP* out);
void ClientRectToWindow(HWND window, RECT* rect);
void WindowRectToClient(HWND window, RECT* rect);
// kind 1 upside down, 2 left to right, 3 both, others unchanged; the bitmap
// is replaced by a new one in every case and the old one deleted.
bool FlipBitmap(HBITMAP* bitmap, int kind);
// Grey = (299 red + 587 green + 114 blue) / 1000 in all three channels.
bool GreyBitmap(HBITMAP source, HBITMAP* out);
bool SaveResourceAsGreyBmp(int resourceId, const char* path);
// 90, 180 or 270 degrees clockwise; any other value: false, unchanged.
bool RotateBitmapQuarter(HBITMAP* bitmap, int degrees);
// Rotation by any angle (degrees, clockwise on the screen) about the centre;
// the new picture holds the whole turned one, the uncovered corners black.
bool RotateBitmap(HBITMAP* bitmap, float angle);
// The second picture laid over the first with its top-left corner at
// (xOffset, yOffset); each channel of the overlap becomes first ^ second where
// the two differ by more than threshold, else 0; the rest keeps the first's
// pixels. The result has the first's size.
bool MixBitmaps(HBITMAP first, HBITMAP second, HBITMAP* out, int threshold, int xOffset,
                int yOffset);
bool MixResourceBitmap(int resourceId, HBITMAP second, HBITMAP* out, int threshold, int xOffset,
                       int yOffset);

// --- Display and drawing aids ---------------------------------------------------------
bool ShowBitmapInWindow(HWND window, HBITMAP bitmap);
bool ShowBitmap(HBITMAP bitmap);
bool ShowResourceBitmap(int resourceId);
bool ShowResourceInWindow(HWND window, int resourceId);
void ShowDcRect(HDC dc, int width, int height);
void DrawFilledFrame(HDC dc, int left, int top, int right, int bottom, HPEN pen);
void DrawLine(HDC dc, int x1, int y1, int x2, int y2, HPEN pen);
void DrawQuad(HDC dc, const POINT points[4], HPEN pen);
void DrawLineOnBitmap(HBITMAP bitmap, int x1, int y1, int x2, int y2);
void DrawLineOnWindow(HWND window, int x1, int y1, int x2, int y2);
void DrawQuadOnBitmap(HBITMAP bitmap, const POINT points[4]);
void DrawFrameOnWindow(HWND window, int left, int top, int right, int bottom);
void DrawFilledFrameOnBitmap(HBITMAP bitmap, int left, int top, int right, int bottom);
void DrawTextOnWindow(HWND window, int left, int top, int right, int bottom, const char* text);
