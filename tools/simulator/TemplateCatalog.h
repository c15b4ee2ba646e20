// Every numbered template picture the assistant searches for: where the
// simulator shows it (the simulator's command line for that screen), the
// window-relative box it is cut from, and the search the assistant makes for
// it (area, tolerance, fuzzy share), so a test can check that the search finds
// it exactly where it was cut. Tolerance, share and description are the
// program's own (TemplateCatalogue.h).
#pragma once

#include <string>
#include <vector>

#include "SimGeometry.h"

namespace sim {

struct TemplateEntry {
  int id = 0;
  const char* what = "";              // what the picture shows, for people
  std::vector<std::string> screenArgs;  // simulator options that show it
  Box cut;                              // window-relative, inclusive
  Box searchArea;                       // window-relative, inclusive
  int tolerance = 0;
  int fuzzyPercent = -1;  // -1: exact search
  // Some pictures belong to screens the game never reaches; the gallery
  // holds them and no search is made for them.
  bool searched = true;
  int Width() const { return cut.Width(); }
  int Height() const { return cut.Height(); }
  Pt ExpectedHit() const { return Pt{cut.l + cut.Width() / 2, cut.t + cut.Height() / 2}; }
};

const std::vector<TemplateEntry>& TemplateCatalog();
const TemplateEntry* FindTemplateEntry(int id);

}  // namespace sim
