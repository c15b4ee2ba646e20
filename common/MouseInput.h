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
// over it; the check is made again right after the press, and a press that
// turns out lost is let go of at once where it was made. A refused press
// abandons the gesture before that press; a second click is refused too when
// the window moved since the first. A drag that loses its window while the
// button is down is given up at once: the cursor goes back to the drag's
// start as the window is now and lets go there, so the card stays where it
// was. The cursor is put back either way when asked to.

#include <windows.h>

#include <atomic>

// Every event of this family passes through this one function pointer, so that
// tests can record the exact records without moving the real cursor.
using SendInputFunction = UINT(WINAPI*)(UINT count, LPINPUT inputs, int size);

// Installs a replacement for SendInput (nullptr puts the system's back) and
// returns the one that was installed before.
SendInputFunction SetSendInputFunction(SendInputFunction replacement);

// Sends records through the installed function; returns the number inserted.
// The mouse functions send one record per call; typed keys send a down/up pair.
UINT SendInputRecords(UINT count, INPUT* inputs);

// Sends one INPUT record alone; returns the number of events inserted (0 or 1).
UINT SendOneInput(INPUT& input);

// One key event (down, or up), through the same seam; false when it was not
// inserted.
bool SendKeyEvent(WORD virtualKey, bool up);

// How the last click, double click, drag or press of a window ended.
enum class GestureOutcome {
  kDone,         // every event sent and inserted
  kNotInserted,  // sent to the end, but some event did not reach the input stream
  kAbandoned,    // a press was refused, or a drag let go early: the game was lost
  kNoWindow,     // nothing sent
  kCursorTaken,  // a hold let go early: the user moved the cursor off its point
};
GestureOutcome LastGestureOutcome();

// The absolute coordinate SendInput expects for a screen pixel: the primary
// screen's 0..extent-1 mapped onto 0..65535.
int NormalisedMouseCoordinate(int pixel, int screenExtent);

// Moves the cursor to a point in screen coordinates; returns SendInput's count.
UINT MoveMouseTo(int x, int y);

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
// under it (kAbandoned) or an event was not inserted.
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
