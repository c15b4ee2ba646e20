// Generated file: the glyph harvest tool rewrites it from glyphs cut out of the
// game's card faces. Format: see GlyphTable.h.
#include "GlyphTable.h"

const int GlyphTable[] = {
    // digits
    20010, 75, 0,
    2000,
    // card ranks
    2004, 75, 0,
    2000,
    // card suits
    2005, 75, 0,
    2000,
};

const int GlyphTableSize = sizeof(GlyphTable) / sizeof(GlyphTable[0]);
