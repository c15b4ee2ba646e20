// The simulated game's own pixel fonts: card ranks and suits (the shapes the
// assistant's glyph table is harvested from), button labels and the small
// digits of the table's header.
#pragma once

#include <string>

#include "PixelCanvas.h"

namespace sim {

// Rank 1..13 as drawn in a card corner; rank 10 is two glyphs, "1" and "0",
// with one empty column between them.
const Art& RankArt(int rank);
// Suit letter 'C', 'D', 'H' or 'S'.
const Art& SuitArt(char suit);
// Digits 0..9 drawn white on black where the game shows a count.
const Art& CountDigitArt(int digit);

// Draws a line of label text (upper-case letters, digits, space, '!' and '+')
// in the 5 x 7 label font, each pixel a scale x scale block, one empty column
// between letters; returns the width drawn.
int DrawLabel(PixelCanvas& canvas, int x, int y, const std::string& text, Rgb colour, int scale = 1);
int LabelWidth(const std::string& text, int scale = 1);

// The 3 x 5 digits of the table's header.
int DrawSmallNumber(PixelCanvas& canvas, int x, int y, int value, Rgb colour);

}  // namespace sim
