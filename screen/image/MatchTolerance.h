// The per-channel colour tolerance, inclusive, of every template search and
// edge search of the image library. The image library owns it; each reader
// sets it before its search and puts it back to 0 after.
#pragma once

extern int MatchTolerance;
