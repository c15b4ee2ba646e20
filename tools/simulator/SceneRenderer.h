// Draws a scene of the simulated game into a page-sized picture.
#pragma once

#include "PixelImage.h"
#include "SceneState.h"

namespace sim {

// The ink colours of card corners, exactly as the assistant's reader keeps
// them, and the card back.
constexpr unsigned char BlackInk[3] = {17, 19, 31};
constexpr unsigned char RedInk[3] = {186, 4, 4};
constexpr unsigned char CardBack[3] = {25, 36, 51};

// Paints the whole page (PageWidth x PageHeight, or whatever size the
// picture has: the drawing keeps its place at the top-left and the rest is
// background).
void RenderScene(const Scene& scene, PixelImage& page);

}  // namespace sim
