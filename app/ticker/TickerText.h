// The ticker's text: which messages are shown now, and the line drawn at
// each scroll step. Pure functions, so they can be checked without windows.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

#include "TickerItem.h"

extern const char kTickerSeparator[];  // " ... "

// Appends to text the text of every item valid at 'now': its name is one of
// acceptedNames, now lies within its start and end (inclusive, local time)
// and secondsShown is below its display seconds. Texts are joined by
// kTickerSeparator.
void ComposeTickerText(const std::vector<TickerItem>& items, const std::vector<std::string>& acceptedNames,
                       int secondsShown, std::time_t now, std::string& text);

// The line to draw for text when fitCount characters fit in the window, at
// scroll offset 'offset', which moves one character on (wrapping to 0). A
// text that fits is drawn whole and does not scroll. An offset beyond a text
// that got shorter starts again at 0.
std::string NextTickerLine(const std::string& text, int fitCount, size_t& offset);
