/*
 * Turns command-line words into a SimOptions and a scenario file into lists of such words. The
 * parser goes from left to right, and a repeated option replaces the earlier value. Fields that no
 * option names keep what the caller put there, so a line of options can be laid over prepared
 * settings. On failure the struct may already hold earlier options and even the refused value.
 * ParseSimOptions skips element 0, while a list from ReadScenario starts with its first option, so
 * such a list needs a filler word in front before it is parsed.
 */
#include "SimOptions.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sim {

const char* const SimUsage =
    "game_simulator [options]\n"
    "  --seed N            deal of the first game (next games: N+1, N+2, ...)\n"
    "  --draw 1|3          cards per draw\n"
    "  --redeals N         redeals allowed, -1 = unlimited\n"
    "  --powerups A,B      uses of the two power-ups\n"
    "  --layout A|B        A: home icon at the page's right edge; B: none\n"
    "  --screen S          first screen: table, 1..8, 10, 11 or gallery\n"
    "  --variant N         notice 1: light-blue patch; reward 0..3; choice 1: blobs\n"
    "  --hover             draw the controls as under the pointer\n"
    "  --end-screen M      11: next-game button on the table; 4 or 6: a dialog\n"
    "  --after-game L      screens shown between games, e.g. 10,8\n"
    "  --table-scene S     marks: redeal mark, gold mark and gold bar; won: a won\n"
    "                      game; cards: every rank and suit face up; moves: a\n"
    "                      small table with a move of every kind\n"
    "  --draws N           draws made from the stock after each deal\n"
    "  --markers N         markers on the choice screen (3..5)\n"
    "  --zoom P            page drawn at P percent until Ctrl+0\n"
    "  --pos X,Y           window position\n"
    "  --size WxH          window size\n"
    "  --scenario FILE     scenes in turn, one line of these options each; the next\n"
    "                      is shown whenever the player leaves a screen or a game\n"
    "  --log FILE          JSON-lines log of gestures, keys, resizes and boards\n";

namespace {

// Accepts a whole decimal number only: strtol stops at the first character it cannot use, so "12x"
// leaves end on 'x' and fails. Numbers too big for a long come back as its limits, which the range
// check also refuses, and what passes fits an int. out is untouched on failure.
bool ToInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < -1000000 || v > 1000000000L) return false;
  out = static_cast<int>(v);
  return true;
}

// Splits at the first separator, so "1,2,3" leaves "2,3" for the second number, which ToInt
// refuses. a may already be set when b fails.
bool ToPair(const std::string& s, char sep, int& a, int& b) {
  const size_t at = s.find(sep);
  return at != std::string::npos && ToInt(s.substr(0, at), a) && ToInt(s.substr(at + 1), b);
}

bool IsMode(int m) { return (m >= 1 && m <= 8) || m == 10 || m == 11; }

}  // namespace

bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& o, std::string& error) {
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Captures i by reference and moves it on, so the loop does not read the value as an option.
    // The next word is taken whatever it looks like: "--seed --hover" ends as a bad value for
    // --seed.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    int n = 0;
    if (a == "--hover") {
      o.hover = true;
      continue;
    }
    if (!value(v)) return false;
    bool ok = true;
    if (a == "--seed") {
      ok = ToInt(v, n) && n >= 0;
      o.seed = static_cast<std::uint32_t>(n);
    } else if (a == "--draw") {
      ok = ToInt(v, n) && (n == 1 || n == 3);
      o.drawCount = n;
    } else if (a == "--redeals") {
      ok = ToInt(v, n) && n >= -1;
      o.redealLimit = n;
    } else if (a == "--powerups") {
      ok = ToPair(v, ',', o.powerUps[0], o.powerUps[1]) && o.powerUps[0] >= 0 && o.powerUps[1] >= 0 &&
           o.powerUps[0] < 100 && o.powerUps[1] < 100;
    } else if (a == "--layout") {
      ok = v == "A" || v == "B" || v == "a" || v == "b";
      o.homeIcon = v == "A" || v == "a";
    } else if (a == "--screen") {
      // The screen is kept as text; ToInt runs only when the word is neither table nor gallery,
      // and 9 is refused because IsMode leaves it out.
      ok = v == "table" || v == "gallery" || (ToInt(v, n) && IsMode(n));
      o.screen = v;
    } else if (a == "--variant") {
      ok = ToInt(v, n) && n >= 0 && n <= 3;
      o.variant = n;
    } else if (a == "--end-screen") {
      ok = ToInt(v, n) && (n == 11 || n == 4 || n == 6);
      o.endScreen = n;
    } else if (a == "--after-game") {
      std::stringstream ss(v);
      std::string part;
      // Clearing first lets a repeated --after-game replace the list instead of adding to it. The
      // loop stops at the first bad part: "10,8" gives {10, 8}, while "10,11" fails on 11, the
      // table itself.
      o.afterGame.clear();
      while (ok && std::getline(ss, part, ',')) {
        ok = ToInt(part, n) && IsMode(n) && n != 11;
        o.afterGame.push_back(n);
      }
    } else if (a == "--table-scene") {
      ok = v == "marks" || v == "won" || v == "cards" || v == "moves";
      o.tableScene = v;
    } else if (a == "--draws") {
      ok = ToInt(v, n) && n >= 0 && n <= 100;
      o.draws = n;
    } else if (a == "--markers") {
      ok = ToInt(v, n) && n >= 3 && n <= 5;
      o.markers = n;
    } else if (a == "--zoom") {
      ok = ToInt(v, n) && n >= 50 && n <= 300;
      o.zoomPercent = n;
    } else if (a == "--pos") {
      ok = ToPair(v, ',', o.windowX, o.windowY);
    } else if (a == "--size") {
      ok = ToPair(v, 'x', o.width, o.height) && o.width >= 200 && o.height >= 200 && o.width <= 4000 &&
           o.height <= 4000;
    } else if (a == "--scenario") {
      o.scenarioPath = v;
    } else if (a == "--log") {
      o.logPath = v;
    } else {
      error = "unknown option " + a;
      return false;
    }
    if (!ok) {
      error = "bad value for " + a + ": " + v;
      return false;
    }
  }
  return true;
}

std::vector<std::vector<std::string>> ReadScenario(const std::string& path) {
  std::vector<std::vector<std::string>> scenes;
  // A file that cannot be opened gives an empty list, just as an empty file does, so callers
  // cannot tell the two apart.
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::stringstream words(line);
    std::vector<std::string> scene;
    std::string word;
    while (words >> word) scene.push_back(word);
    // scene[0][0] exists because >> never yields an empty word. A '#' counts only at the start of
    // the first word, and quotes have no meaning, so a value cannot contain spaces.
    if (!scene.empty() && scene[0][0] != '#') scenes.push_back(scene);
  }
  return scenes;
}

}  // namespace sim
