#include "SimulatorHarvest.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <vector>

#include "CardWindows.h"
#include "Folders.h"
#include "GlyphTable.h"
#include "MatchTolerance.h"
#include "NamedDumps.h"
#include "ScreenCapture.h"
#include "SimGeometry.h"
#include "SimLogReader.h"
#include "SimulatorProcess.h"
#include "TextRecog.h"
#include "WindowAreaCapture.h"

namespace {

const COLORREF kBlackInk = RGB(17, 19, 31);
const COLORREF kRedInk = RGB(186, 4, 4);
const COLORREF kWhite = RGB(255, 255, 255);

struct Harvest {
  std::string folder;
  std::set<std::string> seen;  // dump files already taken
  GlyphShapes* shapes = nullptr;
  std::string namedDumps;
};

// Dump files written since the last call, oldest first.
std::vector<std::string> NewDumps(Harvest& h) {
  std::vector<std::pair<int, std::string>> found;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((h.folder + kUnnamedDumpPrefix + "*.txt").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = data.cFileName;
      if (h.seen.insert(name).second)
        found.emplace_back(std::atoi(name.c_str() + sizeof kUnnamedDumpPrefix - 1), name);
    } while (FindNextFileA(find, &data));
    FindClose(find);
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (auto& f : found) names.push_back(h.folder + f.second);
  return names;
}

std::string ShapeOf(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return ShapeFromTemplateLine(line);
}

// Saves the picture of a newly kept shape as the user would name it: the
// character, then the shape's number within the character.
void SaveNamed(const Harvest& h, int set, const std::string& dumpText, char ch) {
  for (const GlyphSetFolder& f : GlyphSetFolders()) {
    if (f.set != set) continue;
    const std::string folder = h.namedDumps + "\\" + f.folder;
    CreateDirectoryA(h.namedDumps.c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    size_t sameCharacter = 0;
    for (const auto& kept : h.shapes->bySet[set]) sameCharacter += kept.second == ch;
    const std::string picture = dumpText.substr(0, dumpText.size() - 4) + ".bmp";
    const std::string named = folder + "\\" + ch + "_" + std::to_string(sameCharacter) + ".bmp";
    if (!CopyFileA(picture.c_str(), named.c_str(), FALSE))
      std::fprintf(stderr, "%s: not copied to %s\n", picture.c_str(), named.c_str());
  }
}

// Reads the window in dump mode and names the new dumps by `labels`, one
// character per glyph left to right; '.' leaves a glyph out of the table.
void ReadAndLabel(Harvest& h, HWND window, int set, const RECT& r, COLORREF ink, COLORREF background,
                  int tolerance, bool border, const std::string& labels) {
  TextRecog recog;
  recog.Setup(window, sim::TableAnchor.x + sim::PageOffset.x, sim::TableAnchor.y + sim::PageOffset.y, set);
  MatchTolerance = 0;
  TextReadOptions options;
  options.tolerance = tolerance;
  options.border = border;
  options.dump = true;
  recog.ReadText(r, ink, background, options);
  const std::vector<std::string> dumps = NewDumps(h);
  // Only new shapes are dumped; a read that brings fewer dumps than glyphs
  // cannot be lined up with its labels.
  if (dumps.size() != labels.size()) return;
  for (size_t i = 0; i < dumps.size(); ++i) {
    if (labels[i] == '.') continue;
    if (h.shapes->Keep(set, ShapeOf(dumps[i]), labels[i]) && !h.namedDumps.empty())
      SaveNamed(h, set, dumps[i], labels[i]);
  }
}

void HarvestBoard(Harvest& h, HWND window, const std::string& logPath) {
  if (!RenewWindowCapture(window)) return;
  for (const TruthCard& c : ParseBoard(LastLogEvent(logPath, "board"))) {
    if (!c.Readable() || !c.faceUp) continue;
    const CardWindows w = WindowsOf(c);
    const COLORREF ink = c.Red() ? kRedInk : kBlackInk;
    // The ten is drawn "10"; its one is no rank of its own.
    ReadAndLabel(h, window, GlyphSetRanks, w.rank, ink, kWhite, 75, true, c.rank == 'T' ? ".T" : std::string(1, c.rank));
    ReadAndLabel(h, window, GlyphSetSuits, w.suit, ink, kWhite, 75, true, std::string(1, c.suit));
  }
}

}  // namespace

bool HarvestFromSimulator(const SimulatorHarvestOptions& options, GlyphShapes* shapes) {
  Harvest h;
  h.shapes = shapes;
  h.namedDumps = options.namedDumps;
  // A fresh folder: dumps an earlier run of the same process id left there
  // would be taken for this run's and every label would go astray.
  const std::string work = FreshTempFolder("glyph_harvest");
  h.folder = work + "\\";
  SetGlyphDumpFolder(h.folder);
  UseGlyphTable(kEmptyGlyphTable, kEmptyGlyphTableSize);
  const std::string logPath = h.folder + "simulator.jsonl";

  SimulatorProcess sim;
  if (!sim.Start(options.simulatorExe, {"--log", logPath})) {
    UseGlyphTable(nullptr, 0);
    RemoveFolderTree(work);
    return false;
  }
  std::vector<std::vector<std::string>> scenes = {{"--screen", "table", "--table-scene", "cards"}};
  for (int s = 1; s <= options.seeds; ++s)
    scenes.push_back({"--screen", "table", "--seed", std::to_string(s), "--draw", s % 2 ? "3" : "1"});
  for (const auto& scene : scenes) {
    if (sim.ShowScene(scene)) HarvestBoard(h, sim.Window(), logPath);
  }
  // The digits of a count, white on black, in the gallery.
  if (sim.ShowScene({"--screen", "gallery"}) && RenewWindowCapture(sim.Window())) {
    const int x = 20 + sim::PageOffset.x, y = 160 + sim::PageOffset.y;
    ReadAndLabel(h, sim.Window(), GlyphSetDigits, RECT{x, y, x + 159, y + 23}, kWhite, RGB(0, 0, 0), 25, false,
                 "0123456789");
  }
  sim.Stop();
  UseGlyphTable(nullptr, 0);
  SetGlyphDumpFolder(std::string());
  RemoveFolderTree(work);
  return true;
}
