// The template catalogue as a user reads it: what to cut, and from which
// screen of the game.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The game's screen that the simulator options show, in words.
std::string ScreenInWords(const std::vector<std::string>& simulatorArgs);

// One line per template: id, size, where the simulator's copy was cut
// (window-relative top-left corner), whether the program searches for it,
// the screen and what it shows.
void PrintCatalogue(std::FILE* out);
