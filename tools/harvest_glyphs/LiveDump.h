// Glyph pictures from a live window showing the card table (the real game in
// its browser, or the simulator): the program's own locating and board
// reading, with the recogniser in dump mode, saves every glyph it cuts.
#pragma once

#include <string>

struct LiveDumpOptions {
  std::string titlePart;  // a part of the window's title
  std::string dir;        // pictures go to dir\ranks and dir\suits
  // true: read with an empty table, so every glyph is saved; false: with the
  // table built in, so only glyphs it does not know exactly are saved.
  bool emptyTable = true;
};

// Adds the new glyph shapes as new_lett_<n>.bmp pictures, each shape once,
// also across runs into the same folder. Returns the process exit code
// (0 done, 1 no window, no card table or nothing written).
int DumpLiveWindow(const LiveDumpOptions& options);
