// harvest_glyphs in its real-game modes, run as a program: pictures named by
// hand (here by the simulator's truth, as the simulator harvest names them)
// build the committed table byte for byte; pictures not named, badly named or
// named against each other are reported and nothing is written; the live
// dump of a card table saves each of its glyphs once, and those pictures,
// named, give the committed card glyphs.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BmpPicture.h"
#include "Folders.h"
#include "NamedDumps.h"
#include "PixelImage.h"
#include "SimulatorProcess.h"
#include "ToolRun.h"

namespace {

const std::string kCommittedTable = std::string(SOURCE_ROOT) + "/screen/text/GlyphTableData.cpp";
const char kCardSets[] = "    // card ranks";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Shape -> character of one section of a table source ("// card ranks" ...).
std::map<std::string, char> ShapesOfSection(const std::string& source, const std::string& section) {
  std::map<std::string, char> shapes;
  std::istringstream in(source.substr(source.find("// " + section)));
  std::string line;
  std::getline(in, line);
  std::getline(in, line);  // set id, score, 0
  while (std::getline(in, line) && line.find("2000,") == std::string::npos) {
    const size_t quote = line.rfind("// '");
    const size_t code = line.rfind(' ', line.find(",  //"));
    if (quote == std::string::npos || code == std::string::npos) continue;
    shapes[line.substr(4, code - 4)] = line[quote + 4];
  }
  return shapes;
}

std::string HarvestNamedDumps(const std::string& folder) {
  const std::string named = folder + "\\named";
  const ToolResult harvest =
      RunTool(HARVEST_GLYPHS_EXE, "--out " + Quoted(folder + "\\harvest.cpp") + " --named-dumps " + Quoted(named));
  EXPECT_EQ(0u, harvest.exitCode) << harvest.output;
  EXPECT_TRUE(FileBytes(folder + "\\harvest.cpp") == FileBytes(kCommittedTable));
  return named;
}

TEST(HarvestGlyphsTest, NamedDumpsBuildTheCommittedTable) {
  const std::string folder = FreshTempFolder("harvest_named");
  const std::string named = HarvestNamedDumps(folder);
  EXPECT_EQ(10u, FilesIn(named + "\\digits", "*.bmp").size());
  EXPECT_EQ(13u, FilesIn(named + "\\ranks", "*.bmp").size());
  EXPECT_EQ(4u, FilesIn(named + "\\suits", "*.bmp").size());

  const std::string out = folder + "\\from_dumps.cpp";
  const ToolResult build = RunTool(HARVEST_GLYPHS_EXE, "--from-dumps " + Quoted(named) + " --out " + Quoted(out));
  ASSERT_EQ(0u, build.exitCode) << build.output;
  EXPECT_TRUE(FileBytes(out) == FileBytes(kCommittedTable)) << FileBytes(out);
  RemoveFolderTree(folder);
}

TEST(HarvestGlyphsTest, PicturesNotNamedBadlyNamedOrInConflictAreReportedAndNothingIsWritten) {
  const std::string folder = FreshTempFolder("harvest_badly_named");
  const std::string named = HarvestNamedDumps(folder);
  const std::string ranks = named + "\\ranks\\", suits = named + "\\suits\\";
  ASSERT_TRUE(::MoveFileA((ranks + "K_1.bmp").c_str(), (ranks + "new_lett_7.bmp").c_str()));
  ASSERT_TRUE(::MoveFileA((ranks + "Q_1.bmp").c_str(), (ranks + "Queen.bmp").c_str()));
  ASSERT_TRUE(::MoveFileA((suits + "C_1.bmp").c_str(), (suits + "X.bmp").c_str()));
  ASSERT_TRUE(::CopyFileA((ranks + "J_1.bmp").c_str(), (ranks + "A_2.bmp").c_str(), TRUE));
  ASSERT_TRUE(PixelImage(5, 5).SaveBmp((suits + "S_blank.bmp").c_str()));
  const std::string out = folder + "\\from_dumps.cpp";
  const ToolResult build = RunTool(HARVEST_GLYPHS_EXE, "--from-dumps " + Quoted(named) + " --out " + Quoted(out));
  EXPECT_NE(0u, build.exitCode);
  const struct {
    const char* file;
    const char* problem;
  } expected[] = {{"ranks\\new_lett_7.bmp", "not named yet"},
                  {"ranks\\Queen.bmp", "badly named"},
                  {"suits\\X.bmp", "badly named"},
                  {"ranks\\J_1.bmp", "the same glyph as"},
                  {"suits\\S_blank.bmp", "not a cut glyph"}};
  for (const auto& e : expected) {
    const size_t at = build.output.find(std::string(e.file) + ": ");
    ASSERT_NE(std::string::npos, at) << e.file << "\n" << build.output;
    EXPECT_NE(std::string::npos, build.output.substr(at, build.output.find('\n', at) - at).find(e.problem))
        << e.file << "\n" << build.output;
  }
  // The conflict names the other picture too.
  EXPECT_NE(std::string::npos, build.output.find("J_1.bmp: the same glyph as " + ranks + "A_2.bmp, named otherwise"))
      << build.output;
  EXPECT_NE(std::string::npos, build.output.find("5 pictures to name or delete")) << build.output;
  EXPECT_FALSE(FileExists(out));
  RemoveFolderTree(folder);
}

TEST(HarvestGlyphsTest, LiveDumpOfTheCardTableGivesEachGlyphOnceAndNamedBuildsTheCardSets) {
  SimulatorProcess sim;
  ASSERT_TRUE(sim.Start(WindowsPath(SIMULATOR_EXE), {"--screen", "table", "--table-scene", "cards"}));
  const std::string folder = FreshTempFolder("harvest_live");
  const std::string dump = folder + "\\dump";
  const std::string dumpArgs = "--window \"Solitaire Table\" --dump " + Quoted(dump);
  const ToolResult first = RunTool(HARVEST_GLYPHS_EXE, dumpArgs);
  ASSERT_EQ(0u, first.exitCode) << first.output;
  // Every rank (and the one of "10") and every suit, each shape once,
  // though the table shows each in both inks and many times.
  EXPECT_EQ(14u, FilesIn(dump + "\\ranks", "new_lett_*.bmp").size()) << first.output;
  EXPECT_EQ(4u, FilesIn(dump + "\\suits", "new_lett_*.bmp").size()) << first.output;
  // A second run into the same folder adds nothing it already holds.
  const ToolResult again = RunTool(HARVEST_GLYPHS_EXE, dumpArgs);
  ASSERT_EQ(0u, again.exitCode) << again.output;
  EXPECT_NE(std::string::npos, again.output.find("ranks: 0 new pictures")) << again.output;
  EXPECT_NE(std::string::npos, again.output.find("suits: 0 new pictures")) << again.output;
  EXPECT_EQ(14u, FilesIn(dump + "\\ranks", "*.bmp").size());
  // With the built-in table only the glyph it does not know is saved: the one of "10".
  const ToolResult known = RunTool(HARVEST_GLYPHS_EXE, dumpArgs + "_known --table current");
  ASSERT_EQ(0u, known.exitCode) << known.output;
  EXPECT_EQ(1u, FilesIn(dump + "_known\\ranks", "*.bmp").size());
  EXPECT_EQ(0u, FilesIn(dump + "_known\\suits", "*.bmp").size());
  sim.Stop();

  // Named by hand: each picture after the committed template of its shape;
  // the one of "10" matches none and is deleted.
  const std::string committed = FileBytes(kCommittedTable);
  const std::pair<const char*, const char*> sets[] = {{"ranks", "card ranks"}, {"suits", "card suits"}};
  int deleted = 0;
  for (const auto& [sub, section] : sets) {
    const std::map<std::string, char> shapes = ShapesOfSection(committed, section);
    const std::string setFolder = dump + "\\" + sub + "\\";
    for (const std::string& name : FilesIn(setFolder, "*.bmp")) {
      std::string problem;
      const std::string shape = ShapeOfGlyphPicture(LoadBmpPicture(setFolder + name), &problem);
      ASSERT_FALSE(shape.empty()) << name << ": " << problem;
      const auto it = shapes.find(shape);
      if (it == shapes.end()) {
        ++deleted;
        ASSERT_TRUE(::DeleteFileA((setFolder + name).c_str()));
        continue;
      }
      ASSERT_TRUE(::MoveFileA((setFolder + name).c_str(), (setFolder + it->second + ".bmp").c_str())) << name;
    }
  }
  EXPECT_EQ(1, deleted);
  const std::string out = folder + "\\live.cpp";
  const ToolResult build = RunTool(HARVEST_GLYPHS_EXE, "--from-dumps " + Quoted(dump) + " --out " + Quoted(out));
  ASSERT_EQ(0u, build.exitCode) << build.output;
  EXPECT_NE(std::string::npos, build.output.find("no digits pictures")) << build.output;
  const std::string made = FileBytes(out);
  ASSERT_NE(std::string::npos, made.find(kCardSets));
  EXPECT_EQ(committed.substr(committed.find(kCardSets)), made.substr(made.find(kCardSets)));
  RemoveFolderTree(folder);
}

}  // namespace
