// What a bug report records about the game window: its title, its rectangle
// and its pixels as they are on the screen at the moment of the call.
#pragma once

#include <windows.h>

#include <string>

#include "PixelImage.h"

namespace support {

struct GameWindowShot {
  bool exists = false;   // the handle names a live window
  std::string title;
  RECT rect{};           // screen coordinates
  PixelImage picture;    // empty when the window is minimised, empty or huge
};

// A null handle, or one of a window that is gone, gives exists == false.
GameWindowShot TakeGameWindowShot(HWND window);

}  // namespace support
