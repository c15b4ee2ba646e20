// harvest_glyphs: builds the glyph table from the game simulator. With an
// empty table the recogniser reads nothing, so in dump mode it saves every
// glyph it cuts; each dump is named from the simulator's own record of the
// card (or digit) under the window, shapes seen twice are kept once, and the
// table source is written in the table's format.
//
//   harvest_glyphs --out screen\text\GlyphTableData.cpp [--simulator EXE] [--seeds N]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CardWindows.h"
#include "GlyphTable.h"
#include "ScreenCapture.h"
#include "MatchTolerance.h"
#include "SimGeometry.h"
#include "SimLogReader.h"
#include "SimulatorProcess.h"
#include "TextRecog.h"
#include "WindowGeometry.h"

namespace {

const int kEmptyTable[] = {20010, 75, 0, 2000, 2004, 75, 0, 2000, 2005, 75, 0, 2000};
const COLORREF kBlackInk = RGB(17, 19, 31);
const COLORREF kRedInk = RGB(186, 4, 4);
const COLORREF kWhite = RGB(255, 255, 255);

struct Harvest {
  std::string folder;
  std::set<std::string> seen;  // dump files already taken
  // Per glyph set: shape (runs) -> character.
  std::map<int, std::vector<std::pair<std::string, char>>> shapes;
  int conflicts = 0;
};

// Dump files written since the last call, oldest first.
std::vector<std::string> NewDumps(Harvest& h) {
  std::vector<std::pair<int, std::string>> found;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((h.folder + "new_lett_*.txt").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = data.cFileName;
      if (h.seen.insert(name).second) found.emplace_back(std::atoi(name.c_str() + 9), name);
    } while (FindNextFileA(find, &data));
    FindClose(find);
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (auto& f : found) names.push_back(h.folder + f.second);
  return names;
}

// The dump's template line: ",runs,0,...,0,-1" -> "runs,0,...,0," (code to add).
std::string ShapeOf(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  if (line.size() > 3 && line.compare(line.size() - 3, 3, ",-1") == 0) line.erase(line.size() - 2);
  if (!line.empty() && line[0] == ',') line.erase(0, 1);
  return line;
}

void Keep(Harvest& h, int set, const std::string& shape, char ch) {
  if (shape.empty()) return;
  for (auto& [s, c] : h.shapes[set]) {
    if (s != shape) continue;
    if (c != ch) {
      std::fprintf(stderr, "set %d: one shape read as both %c and %c\n", set, c, ch);
      ++h.conflicts;
    }
    return;
  }
  h.shapes[set].emplace_back(shape, ch);
}

// Reads the window in dump mode and names the new dumps by `labels`, one
// character per glyph left to right; '.' leaves a glyph out of the table.
void ReadAndLabel(Harvest& h, HWND window, int set, const RECT& r, COLORREF ink, COLORREF background,
                  int tolerance, bool border, const std::string& labels) {
  TextRecog recog;
  recog.Setup(window, sim::TableAnchor.x + sim::PageOffset.x, sim::TableAnchor.y + sim::PageOffset.y, set);
  MatchTolerance = 0;
  recog.ReadText(r.left, r.top, r.right, r.bottom, ink, background, true, tolerance, 1, true, false, border);
  const std::vector<std::string> dumps = NewDumps(h);
  // Only new shapes are dumped; a read that brings fewer dumps than glyphs
  // cannot be lined up with its labels.
  if (dumps.size() != labels.size()) return;
  for (size_t i = 0; i < dumps.size(); ++i)
    if (labels[i] != '.') Keep(h, set, ShapeOf(dumps[i]), labels[i]);
}

void HarvestBoard(Harvest& h, HWND window, const std::string& logPath) {
  if (!CaptureWindowArea(window, WindowCapture)) return;
  for (const TruthCard& c : ParseBoard(LastLogEvent(logPath, "board"))) {
    if (!c.Readable() || !c.faceUp) continue;
    const CardWindows w = WindowsOf(c);
    const COLORREF ink = c.Red() ? kRedInk : kBlackInk;
    // The ten is drawn "10"; its one is no rank of its own.
    ReadAndLabel(h, window, GlyphSetRanks, w.rank, ink, kWhite, 75, true, c.rank == 'T' ? ".T" : std::string(1, c.rank));
    ReadAndLabel(h, window, GlyphSetSuits, w.suit, ink, kWhite, 75, true, std::string(1, c.suit));
  }
}

bool WriteTable(const Harvest& h, const std::string& path) {
  std::ostringstream out;
  out << "// Generated file: the glyph harvest tool (tools/harvest_glyphs) rewrites it from\n"
         "// glyphs cut out of the game's card faces and counts. Format: see GlyphTable.h.\n"
         "#include \"GlyphTable.h\"\n\nconst int GlyphTable[] = {\n";
  const std::pair<int, const char*> sets[] = {
      {GlyphSetDigits, "digits"}, {GlyphSetRanks, "card ranks"}, {GlyphSetSuits, "card suits"}};
  for (const auto& [set, name] : sets) {
    out << "    // " << name << "\n    " << set << ", 75, 0,\n";
    auto it = h.shapes.find(set);
    if (it != h.shapes.end()) {
      std::vector<std::pair<std::string, char>> list = it->second;
      std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
      for (const auto& [shape, ch] : list)
        out << "    " << shape << " " << GlyphCharToCode(ch) << ",  // '" << ch << "'\n";
    }
    out << "    2000,\n";
  }
  out << "};\n\nconst int GlyphTableSize = sizeof(GlyphTable) / sizeof(GlyphTable[0]);\n";
  std::ofstream file(path, std::ios::binary);
  file << out.str();
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, exe = ExecutableFolder() + "..\\simulator\\game_simulator.exe";
  int seeds = 20;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--out") out = v;
    else if (a == "--simulator") exe = v;
    else if (a == "--seeds") seeds = std::atoi(v.c_str());
  }
  if (out.empty()) {
    std::fprintf(stderr, "harvest_glyphs --out FILE [--simulator EXE] [--seeds N]\n");
    return 2;
  }
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  Harvest h;
  h.folder = std::string(temp) + "glyph_harvest_" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(h.folder.c_str(), nullptr);
  SetGlyphDumpFolder(h.folder);
  UseGlyphTable(kEmptyTable, static_cast<int>(sizeof kEmptyTable / sizeof kEmptyTable[0]));
  const std::string logPath = h.folder + "simulator.jsonl";

  SimulatorProcess sim;
  if (!sim.Start(exe, {"--log", logPath})) {
    std::fprintf(stderr, "the simulator did not start: %s\n", exe.c_str());
    return 1;
  }
  std::vector<std::vector<std::string>> scenes = {{"--screen", "table", "--table-scene", "cards"}};
  for (int s = 1; s <= seeds; ++s)
    scenes.push_back({"--screen", "table", "--seed", std::to_string(s), "--draw", s % 2 ? "3" : "1"});
  for (const auto& scene : scenes) {
    if (sim.ShowScene(scene)) HarvestBoard(h, sim.Window(), logPath);
  }
  // The digits of a count, white on black, in the gallery.
  if (sim.ShowScene({"--screen", "gallery"}) && CaptureWindowArea(sim.Window(), WindowCapture)) {
    const int x = 20 + sim::PageOffset.x, y = 160 + sim::PageOffset.y;
    ReadAndLabel(h, sim.Window(), GlyphSetDigits, RECT{x, y, x + 159, y + 23}, kWhite, RGB(0, 0, 0), 25, false,
                 "0123456789");
  }
  sim.Stop();
  UseGlyphTable(nullptr, 0);
  for (const auto& [set, list] : h.shapes) std::printf("set %d: %zu shapes\n", set, list.size());
  if (!WriteTable(h, out)) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return h.conflicts ? 1 : 0;
}
