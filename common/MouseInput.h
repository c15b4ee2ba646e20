#pragma once
// Synthesised mouse input: moves, clicks, double clicks and drags sent to the
// whole desktop, one event per SendInput call. Points and rectangles are
// window-relative to the window passed first; the functions convert them to
// screen coordinates themselves.
//
// Button numbers: 0 left, 1 right, 2 middle in the click functions; the drag
// and press functions tell only 0 (left) from any other number (right).
// With swapped buttons (SM_SWAPBUTTON) 0 and 1 are exchanged first, so the
// event goes to the physical button that acts as the requested logical one.
//
// Every function reports false when the window is not a window, and also when
// any of its events was not inserted into the input stream (input blocked by
// another desktop, for instance): the caller must not believe a move was made.
//
// Every button press of a click, double click or drag is checked first
// (PressCheck.h): the window is in front, not minimised, its current
// rectangle holds the point, the point is on the screen and nothing else lies
// over it; the check is made again right after the press. A refused press
// abandons the gesture before that press. The press itself carries the point
// checked (GestureEvents.h), so it lands there even when the window system
// has moved the cursor since; so does every release, at the press point of a
// click or the end of a drag. Once a button is down, the gesture
// is given up as soon as the game is lost under it or its window moves or
// changes size (PressedWindow.h; a second click is not made either), and the
// button is let go of where the page reads no drop on another of its points
// (ReleasePoint.h). The cursor is put back either way when asked to.
//
// Every event goes through one door (InputSeam.h), absolute moves address
// the whole virtual desktop (MouseCoordinates.h).

#include <windows.h>

#include <atomic>

#include "InputSeam.h"
#include "MouseCoordinates.h"

// How the last click, double click, drag or press of a window ended.
enum class GestureOutcome {
  kDone,         // every event sent and inserted
  kNotInserted,  // sent to the end, but some event did not reach the input stream
  kAbandoned,    // a press was refused before any button went down: nothing reached the game
  kLetGoEarly,   // a button went down and came up, but the gesture was given up (the
                 // game lost under it, its window moved or resized): the page may
                 // have read a click, or a drag that came back, not the move meant
  kNoWindow,     // nothing sent
  kCursorTaken,  // a hold let go early: the user moved the cursor off its point
};
GestureOutcome LastGestureOutcome();

// A click (or two) at a random point of [left, right) x [top, bottom).
// An empty or inverted rectangle clicks at its left/top edge.
bool MouseClickInRect(HWND window, int left, int top, int right, int bottom, int button,
                      bool restoreCursor, bool doubleClick, int restoreDelay, int pressDelay,
                      int hold);
bool ClickInRect(HWND window, int left, int top, int right, int bottom, int button,
                 bool restoreCursor, int restoreDelay, int pressDelay, int hold);
bool DoubleClickInRect(HWND window, int left, int top, int right, int bottom, int button,
                       bool restoreCursor, int restoreDelay, int pressDelay, int hold);

// Drags from start to end through steps-1 evenly spaced points.
bool DragMouse(HWND window, int startX, int startY, int endX, int endY, int steps, int button,
               bool restoreCursor, int stepDelay, int restoreDelay, int hold, int pressDelay);

// The rest of the family; the assistant itself plays with the three above.
bool MouseClickAtPoint(HWND window, int x, int y, int button, bool restoreCursor, bool doubleClick,
                       int restoreDelay, int pressDelay, int hold);
bool ClickAtPoint(HWND window, int x, int y, int button, bool restoreCursor, int restoreDelay,
                  int pressDelay, int hold);
bool DoubleClickAtPoint(HWND window, int x, int y, int button, bool restoreCursor,
                        int restoreDelay, int pressDelay, int hold);

// Read and reset only by PressAndHold: a request to end the press, and extra
// milliseconds to add to the hold time. Atomic, so another thread may set
// them while a press is held.
extern std::atomic<bool> PressAndHoldStop;
extern std::atomic<int> PressAndHoldExtension;

// Presses at a point for holdTime ms; false when the user moved the cursor
// more than 5 px away during a press (outcome kCursorTaken), the game was lost
// under it or its window moved (kAbandoned before the first press, kLetGoEarly
// once pressed) or an event was not inserted.
bool PressAndHold(HWND window, int x, int y, int button, int holdTime, bool restoreCursor,
                  bool doubleClick, int restoreDelay);

bool MouseButtonDown(int button, int delayBefore, int delayAfter);
bool MouseButtonUp(int button, int delayBefore, int delayAfter);

bool DragMouseVia(HWND window, int startX, int startY, int viaX, int viaY, int endX, int endY,
                  int button, bool restoreCursor, int stepDelay, int restoreDelay, int hold,
                  int pressDelay);
bool DragMouseVia2(HWND window, int startX, int startY, int via1X, int via1Y, int via2X, int via2Y,
                   int endX, int endY, int button, bool restoreCursor, int stepDelay,
                   int restoreDelay, int hold, int pressDelay);
bool DragMouseWaypoints(HWND window, int startX, int startY, int endX, int endY, int button,
                        bool restoreCursor, int restoreDelay, int hold, int pressDelay,
                        BYTE waypoints, int delayAfterPress);
bool DragRectToRect(HWND window, int startLeft, int startTop, int startRight, int startBottom,
                    int endLeft, int endTop, int endRight, int endBottom, int button,
                    bool restoreCursor, int restoreDelay, int hold, int pressDelay,
                    BYTE waypoints, int delayAfterPress);

bool MoveMouseInRect(HWND window, int left, int top, int right, int bottom, bool restoreCursor,
                     int restoreDelay);
bool MoveMouseToWindowPoint(HWND window, int x, int y, bool restoreCursor, int restoreDelay);
