// harvest_glyphs: builds the glyph table.
//
// From the game simulator (with an empty table the recogniser reads nothing,
// so in dump mode it saves every glyph it cuts; each dump is named from the
// simulator's own record of the card under the window):
//   harvest_glyphs --out screen\text\GlyphTableData.cpp [--simulator EXE] [--seeds N]
//                  [--named-dumps DIR]
// From the real game, in two steps with the naming by hand between them
// (NamedDumps.h gives the names):
//   harvest_glyphs --window "<title part>" --dump DIR [--table empty|current]
//   harvest_glyphs --from-dumps DIR --out screen\text\GlyphTableData.cpp
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GlyphTable.h"
#include "GlyphTableWriter.h"
#include "LiveDump.h"
#include "NamedDumps.h"
#include "SimulatorHarvest.h"
#include "SimulatorProcess.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "harvest_glyphs --out FILE [--simulator EXE] [--seeds N] [--named-dumps DIR]\n"
               "harvest_glyphs --window \"<title part>\" --dump DIR [--table empty|current]\n"
               "harvest_glyphs --from-dumps DIR --out FILE\n");
  return 2;
}

void PrintCounts(const GlyphShapes& shapes) {
  for (const GlyphSetFolder& f : GlyphSetFolders())
    std::printf("set %d (%s): %zu shapes\n", f.set, f.folder, shapes.Count(f.set));
}

int BuildFromDumps(const std::string& dir, const std::string& out) {
  GlyphShapes shapes;
  std::vector<std::string> problems;
  CollectNamedDumps(dir, &shapes, &problems);
  for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  if (!problems.empty()) {
    std::fprintf(stderr, "%zu pictures to name or delete; %s not written\n", problems.size(), out.c_str());
    return 1;
  }
  PrintCounts(shapes);
  for (const GlyphSetFolder& f : GlyphSetFolders())
    if (shapes.Count(f.set) == 0) std::printf("note: no %s pictures, the set stays empty\n", f.folder);
  if (!WriteGlyphTable(shapes, out)) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, window, dump, fromDumps;
  SimulatorHarvestOptions simulator;
  simulator.simulatorExe = ExecutableFolder() + "..\\simulator\\game_simulator.exe";
  LiveDumpOptions live;
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc) return Usage();
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--out") out = v;
    else if (a == "--simulator") simulator.simulatorExe = v;
    else if (a == "--seeds") simulator.seeds = std::atoi(v.c_str());
    else if (a == "--named-dumps") simulator.namedDumps = v;
    else if (a == "--window") live.titlePart = v;
    else if (a == "--dump") live.dir = v;
    else if (a == "--from-dumps") fromDumps = v;
    else if (a == "--table" && (v == "empty" || v == "current")) live.emptyTable = v == "empty";
    else return Usage();
  }
  if (!live.titlePart.empty()) return live.dir.empty() ? Usage() : DumpLiveWindow(live);
  if (out.empty()) return Usage();
  if (!fromDumps.empty()) return BuildFromDumps(fromDumps, out);

  GlyphShapes shapes;
  if (!HarvestFromSimulator(simulator, &shapes)) {
    std::fprintf(stderr, "the simulator did not start: %s\n", simulator.simulatorExe.c_str());
    return 1;
  }
  PrintCounts(shapes);
  if (!WriteGlyphTable(shapes, out)) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return shapes.conflicts ? 1 : 0;
}
