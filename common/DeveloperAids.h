// Developer aids: numbers shown in a window's title (optionally stopping at a
// message box), points and rectangles written to the debug log.
#pragma once

#include <windows.h>

// Sets the window text to n; with ask, then shows "check point 1" and returns
// the box's result, else returns SetWindowTextA's result.
int ShowNumber(HWND window, int n, bool ask);
// "a , b" and "check point 2".
int ShowTwoNumbers(HWND window, int a, int b, bool ask);
// "a , b , c" and "check point 3".
int ShowThreeNumbers(HWND window, int a, int b, int c, bool ask);

void LogPoint(int x, int y, const char* name);                             // "name {x,y}"
void LogRect(int left, int top, int right, int bottom, const char* name);  // "name {l,t,r,b}"
