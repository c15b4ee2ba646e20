// The simulator's command line: accepted forms and the values refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimOptions.h"

namespace {

using Args = std::vector<std::string>;

bool Parse(Args args, sim::SimOptions& out) {
  // The tests list only the options; a program name goes in front here, as in a real argument
  // list. Since args is a copy, the caller's list stays as it was.
  args.insert(args.begin(), "game_simulator");
  std::string error;
  return sim::ParseSimOptions(args, out, error);
}

TEST(SimOptionsTest, AcceptsEveryOption) {
  sim::SimOptions o;
  ASSERT_TRUE(Parse({"--seed", "42", "--draw", "3", "--redeals", "2", "--powerups", "0,3", "--layout", "B",
                     "--screen", "10", "--variant", "1", "--hover", "--end-screen", "6", "--after-game", "10,8",
                     "--table-scene", "moves", "--draws", "4", "--markers", "5", "--zoom", "125", "--pos", "10,20",
                     "--size", "900x720", "--log", "x.jsonl", "--scenario", "s.txt"},
                    o));
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.drawCount, 3);
  EXPECT_EQ(o.redealLimit, 2);
  // The two values of "0,3" land in the two slots in the order given.
  EXPECT_EQ(o.powerUps[0], 0);
  EXPECT_EQ(o.powerUps[1], 3);
  // Layout B shows up as homeIcon false; without the option it is true, as the defaults test
  // expects.
  EXPECT_FALSE(o.homeIcon);
  EXPECT_EQ(o.screen, "10");
  EXPECT_EQ(o.variant, 1);
  EXPECT_TRUE(o.hover);
  EXPECT_EQ(o.endScreen, 6);
  EXPECT_EQ(o.afterGame, (std::vector<int>{10, 8}));
  EXPECT_EQ(o.tableScene, "moves");
  EXPECT_EQ(o.draws, 4);
  EXPECT_EQ(o.markers, 5);
  EXPECT_EQ(o.zoomPercent, 125);
  EXPECT_EQ(o.windowX, 10);
  EXPECT_EQ(o.windowY, 20);
  EXPECT_EQ(o.width, 900);
  EXPECT_EQ(o.height, 720);
  EXPECT_EQ(o.logPath, "x.jsonl");
  EXPECT_EQ(o.scenarioPath, "s.txt");
}

TEST(SimOptionsTest, DefaultsAreTheGamesOwn) {
  sim::SimOptions o;
  ASSERT_TRUE(Parse({}, o));
  EXPECT_EQ(o.drawCount, 1);
  // This is the value without --redeals; one lower, -2, is refused when given on the command line.
  EXPECT_EQ(o.redealLimit, -1);
  EXPECT_TRUE(o.homeIcon);
  EXPECT_EQ(o.screen, "table");
  EXPECT_EQ(o.width, 864);
  EXPECT_EQ(o.height, 700);
  EXPECT_EQ(o.zoomPercent, 100);
}

TEST(SimOptionsTest, RefusesBadValues) {
  // Each entry is a whole command line with one fault: a trailing letter as in "12x", one number
  // where two are needed, a number just outside the accepted ones, an unknown option, or an option
  // with its value left out.
  const Args bad[] = {
      {"--draw", "2"},          {"--seed", "-3"},           {"--seed", "12x"},        {"--redeals", "-2"},
      {"--powerups", "1"},      {"--powerups", "-1,2"},     {"--layout", "C"},        {"--screen", "9"},
      {"--screen", "0"},        {"--variant", "4"},         {"--end-screen", "5"},    {"--after-game", "10,11"},
      {"--after-game", "3,x"},  {"--table-scene", "other"}, {"--markers", "2"},       {"--markers", "6"},
      {"--zoom", "20"},         {"--size", "100x100"},      {"--size", "900"},        {"--pos", "5"},
      {"--draws", "101"},       {"--unknown", "1"},         {"--seed"},
  };
  for (const Args& args : bad) {
    // Fresh options for each case, so that nothing a refused line may have set reaches the next
    // one.
    sim::SimOptions o;
    // The last case holds only the option's name, so args[1] may be read only after the size
    // check.
    EXPECT_FALSE(Parse(args, o)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
  }
}

}  // namespace
