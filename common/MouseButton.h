// The mouse-button test.
#pragma once

// The buttons IsMouseButtonDown tells apart: any value but the left one asks
// for the right button.
constexpr int kLeftMouseButton = 0;
constexpr int kRightMouseButton = 1;

// Whether the logical left or right mouse button is held down right now,
// honouring swapped buttons.
bool IsMouseButtonDown(int button);
