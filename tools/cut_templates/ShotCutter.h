// Cutting one catalogue template out of a saved shot of the game window: the
// way a user makes the templates from the real game's screens.
#pragma once

#include <string>

#include "PixelImage.h"

struct ShotCut {
  int id = 0;
  int x = 0, y = 0;               // window-relative top-left corner
  int width = 0, height = 0;      // 0: the catalogue's size for the id
};

// Parses "A,B" into two integers; false for anything else.
bool ParseNumberPair(const std::string& text, int* a, int* b);

// The cut picture, or an empty one with the reason in *error: an id the
// catalogue does not know, a size that is not positive, or a rectangle that
// does not lie wholly on the shot.
PixelImage CutFromShot(const PixelImage& shot, ShotCut cut, std::string* error);
