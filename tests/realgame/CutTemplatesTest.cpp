// cut_templates in its real-game modes, run as a program: a shot of a live
// window by its title, then one template at a time cut from the shot at the
// catalogue's own cut points, gives the committed templates byte for byte;
// cuts the catalogue or the shot cannot give are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Folders.h"
#include "PixelImage.h"
#include "SimulatorProcess.h"
#include "TemplateCatalog.h"
#include "ToolRun.h"

namespace {

const std::string kTemplates = std::string(SOURCE_ROOT) + "/res/templates/";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

TEST(CutTemplatesTest, ShotOfTheWindowCutByHandGivesTheCommittedTemplates) {
  SimulatorProcess sim;
  ASSERT_TRUE(sim.Start(WindowsPath(SIMULATOR_EXE), {"--screen", "table", "--seed", "1"}));
  const std::string folder = FreshTempFolder("cut_round_trip");
  const std::string shot = folder + "\\shot.bmp";
  // Screens of every kind: the table, a control under the pointer, a dialog,
  // the reward screen.
  const std::vector<std::vector<std::string>> screens = {{"--screen", "table", "--seed", "1"},
                                                         {"--screen", "table", "--seed", "1", "--hover"},
                                                         {"--screen", "2"},
                                                         {"--screen", "8", "--variant", "0"}};
  int compared = 0;
  for (const auto& screen : screens) {
    ASSERT_TRUE(sim.ShowScene(screen));
    // The title part in another case than the window's own.
    const ToolResult shoot = RunTool(CUT_TEMPLATES_EXE, "--window \"sOLITAIRE table\" --shot " + Quoted(shot));
    ASSERT_EQ(0u, shoot.exitCode) << shoot.output;
    EXPECT_NE(std::string::npos, shoot.output.find("865x701")) << shoot.output;
    for (const sim::TemplateEntry& e : sim::TemplateCatalog()) {
      if (e.screenArgs != screen) continue;
      const std::string id = std::to_string(e.id);
      const ToolResult cut = RunTool(CUT_TEMPLATES_EXE, "--from-shot " + Quoted(shot) + " --id " + id + " --at " +
                                                            std::to_string(e.cut.l) + "," + std::to_string(e.cut.t) +
                                                            " --out " + Quoted(folder));
      ASSERT_EQ(0u, cut.exitCode) << cut.output;
      EXPECT_NE(std::string::npos, cut.output.find("template " + id + ": " + std::to_string(e.Width()) + "x" +
                                                   std::to_string(e.Height())))
          << cut.output;
      const std::string made = FileBytes(folder + "\\" + id + ".bmp");
      EXPECT_FALSE(made.empty()) << id;
      EXPECT_TRUE(made == FileBytes(kTemplates + id + ".bmp")) << "template " << id << " differs";
      ++compared;
    }
  }
  EXPECT_EQ(compared, 15);  // every template of those screens
  sim.Stop();
  RemoveFolderTree(folder);
}

TEST(CutTemplatesTest, CutsOffTheCatalogueOrOffTheShotAreRefused) {
  const std::string folder = FreshTempFolder("cut_refusals");
  const std::string shot = folder + "\\shot.bmp";
  ASSERT_TRUE(PixelImage(865, 701).SaveBmp(shot.c_str()));
  const struct {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"--id 12345 --at 0,0", "not in the catalogue"},
      {"--id 157 --at 842,600", "does not lie on the 865x701 shot"},  // one column too far right
      {"--id 157 --at 0,678", "does not lie on"},                     // one row too low
      {"--id 157 --at -1,5", "does not lie on"},
      {"--id 157 --at 2147483647,0", "does not lie on"},
      {"--id 157 --at 0,0 --size 900,10", "does not lie on"},
  };
  for (const auto& c : cases) {
    const ToolResult r =
        RunTool(CUT_TEMPLATES_EXE, "--from-shot " + Quoted(shot) + " " + c.arguments + " --out " + Quoted(folder));
    EXPECT_NE(0u, r.exitCode) << c.arguments;
    EXPECT_NE(std::string::npos, r.output.find(c.message)) << c.arguments << ": " << r.output;
  }
  // The last template that still fits, in the corner: cut.
  const ToolResult fits =
      RunTool(CUT_TEMPLATES_EXE, "--from-shot " + Quoted(shot) + " --id 157 --at 841,677 --out " + Quoted(folder));
  EXPECT_EQ(0u, fits.exitCode) << fits.output;
  EXPECT_TRUE(FileExists(folder + "\\157.bmp"));
  EXPECT_FALSE(FileExists(folder + "\\12345.bmp"));

  const ToolResult noShot =
      RunTool(CUT_TEMPLATES_EXE, "--from-shot " + Quoted(folder + "\\none.bmp") + " --id 157 --at 0,0 --out x");
  EXPECT_NE(0u, noShot.exitCode);
  EXPECT_NE(std::string::npos, noShot.output.find("not a picture")) << noShot.output;
  const ToolResult noWindow =
      RunTool(CUT_TEMPLATES_EXE, "--window \"no window is called this\" --shot " + Quoted(folder + "\\w.bmp"));
  EXPECT_NE(0u, noWindow.exitCode);
  EXPECT_NE(std::string::npos, noWindow.output.find("no visible window")) << noWindow.output;
  EXPECT_FALSE(FileExists(folder + "\\w.bmp"));
  RemoveFolderTree(folder);
}

TEST(CutTemplatesTest, ListNamesEveryTemplateWithItsSizeAndScreen) {
  const ToolResult list = RunTool(CUT_TEMPLATES_EXE, "--list");
  ASSERT_EQ(0u, list.exitCode);
  for (const sim::TemplateEntry& e : sim::TemplateCatalog()) {
    char size[32];
    std::snprintf(size, sizeof size, "%-4d %3dx%-3d", e.id, e.Width(), e.Height());
    EXPECT_NE(std::string::npos, list.output.find(size)) << e.id;
    EXPECT_NE(std::string::npos, list.output.find(e.what)) << e.id;
    EXPECT_STRNE("", e.what) << e.id;
  }
  EXPECT_NE(std::string::npos, list.output.find("157   24x24   at  48,650       yes       card table: the gear"))
      << list.output;
  EXPECT_NE(std::string::npos, list.output.find("177    9x9    at  29,213       no        simulator's gallery only"))
      << list.output;
}

}  // namespace
