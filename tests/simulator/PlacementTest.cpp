// Every template cut from the simulator is found by the assistant's own search
// exactly where it was cut, and not found on screens where its element is
// absent (the loose searches matter most: tolerance 65, 70 and 105 and the
// fuzzy ones).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "GdiOwners.h"
#include "ImageColour.h"
#include "ImageSearch.h"
#include "PixelImage.h"
#include "ScreenCapture.h"
#include "MatchTolerance.h"
#include "SimulatorSession.h"
#include "TemplateCatalog.h"
#include "TemplateCatalogue.h"

namespace {

using Args = std::vector<std::string>;

// What a simulator command line shows.
struct ScreenDesc {
  std::string screen = "table";
  std::string tableScene;
  int variant = 0;
  bool layoutB = false;
  bool Table() const { return screen == "table"; }
  bool Mode(int m) const { return screen == std::to_string(m); }
};

ScreenDesc Describe(const Args& args) {
  ScreenDesc d;
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--screen") d.screen = args[i + 1] == "11" ? "table" : args[i + 1];
    if (args[i] == "--table-scene") d.tableScene = args[i + 1];
    if (args[i] == "--variant") d.variant = std::stoi(args[i + 1]);
    if (args[i] == "--layout") d.layoutB = args[i + 1] == "B";
  }
  return d;
}

// Whether the element a template stands for is on the screen (hover looks
// count as the same element).
bool Present(int id, const ScreenDesc& s) {
  switch (id) {
    case 988: return !s.layoutB && s.screen != "gallery";
    case 157: case 216: case 217: case 195: case 201: case 202: case 203: case 210: case 211:
      return s.Table();
    case 176: return s.Table() && s.tableScene.empty();
    case 190: case 196: case 197: case 193: return s.Table() && s.tableScene == "marks";
    case 198: case 209: case 996: case 997: case 998: return s.Table() && s.tableScene == "won";
    case 234: case 235: case 236: return s.Mode(2);
    case 230: case 231: case 232: return s.Mode(3);
    case 229: return s.Mode(4);
    case 226: case 227: case 228: return s.Mode(5);
    case 223: return s.Mode(6);
    case 224: case 225: return s.Mode(4) || s.Mode(6);
    case 220: case 221: case 222: return s.Mode(7);
    case 985: case 986: case 987: return s.Mode(1);
    case 989: return s.Mode(8) && s.variant == 0;
    case 990: return s.Mode(8) && s.variant == 1;
    case 982: return s.Mode(8) && s.variant == 2;
    case 983: return s.Mode(8) && s.variant == 3;
    case 991: return s.Mode(8) && !s.layoutB && s.variant % 2 == 0;
    case 992: return s.Mode(8) && !s.layoutB && s.variant % 2 == 1;
    case 981: return s.Mode(8) && s.layoutB;
    case 237: case 238: return s.Mode(10);
    case 233: return s.Mode(10) && s.variant == 0;
    case 207: case 208: return s.Mode(10) && s.variant == 1;
    default: return false;
  }
}

// Anchors and the home icon are searched on every screen; every other
// template only on the screens of its own mode.
bool SearchedOn(int id, const ScreenDesc& s) {
  static const std::set<int> everywhere = {985, 234, 230, 229, 226, 223, 220, 989, 990,
                                           982, 983, 237, 238, 157, 216, 988};
  if (everywhere.count(id)) return true;
  if (s.Table()) return Present(id, ScreenDesc{"table", "won"}) || Present(id, ScreenDesc{"table", "marks"}) ||
                        Present(id, ScreenDesc{"table", ""});
  for (int m : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {
    if (!s.Mode(m)) continue;
    for (int v = 0; v < 4; ++v)
      for (bool b : {false, true}) {
        ScreenDesc other{std::to_string(m), "", v, b};
        if (Present(id, other)) return true;
      }
  }
  return false;
}

bool Search(const sim::TemplateEntry& e, POINT* hit) {
  const sim::Box& a = e.searchArea;
  MatchTolerance = e.tolerance;
  const HWND w = SimulatorSession::Get().Window();
  const bool found = e.fuzzyPercent < 0
                         ? FindTemplate(w, e.id, hit, a.l, a.t, a.r, a.b, false, false)
                         : FindTemplateFuzzy(w, e.id, hit, a.l, a.t, a.r, a.b, false, false, e.fuzzyPercent);
  MatchTolerance = 0;
  return found;
}

std::string Join(const Args& args) {
  std::string s;
  for (const auto& a : args) s += a + " ";
  return s;
}

class PlacementTest : public ::testing::Test {
 protected:
  static void TearDownTestSuite() { SimulatorSession::Get().Stop(); }

  static void ShowAndCapture(const Args& args) {
    ASSERT_TRUE(SimulatorSession::Get().Show(args)) << Join(args);
    ASSERT_TRUE(SimulatorSession::Get().Capture());
  }
};

// The program's catalogue and the simulator's places name the same templates,
// each once, so every template the program searches for can be cut and
// placed, and none is searched with a tolerance of the simulator's own.
TEST(TemplateCatalogue, TheProgramAndTheSimulatorKnowTheSameTemplates) {
  std::set<int> programIds;
  for (const TemplateInfo* e = TemplateCatalogueBegin(); e != TemplateCatalogueEnd(); ++e) {
    EXPECT_TRUE(programIds.insert(e->id).second) << "template " << e->id << " listed twice";
    EXPECT_STRNE(e->what, "") << e->id;
    EXPECT_NE(sim::FindTemplateEntry(e->id), nullptr) << "template " << e->id << " has no place in the simulator";
  }
  std::set<int> simulatorIds;
  for (const sim::TemplateEntry& e : sim::TemplateCatalog()) {
    EXPECT_TRUE(simulatorIds.insert(e.id).second) << "template " << e.id << " placed twice";
    EXPECT_NE(FindTemplateInfo(e.id), nullptr) << "template " << e.id << " is not the program's";
  }
  EXPECT_EQ(programIds, simulatorIds);
}

TEST_F(PlacementTest, EveryTemplateIsFoundWhereItWasCut) {
  std::map<Args, std::vector<const sim::TemplateEntry*>> byScreen;
  for (const sim::TemplateEntry& e : sim::TemplateCatalog())
    if (e.searched) byScreen[e.screenArgs].push_back(&e);
  ASSERT_GT(byScreen.size(), 10u);
  for (const auto& [args, entries] : byScreen) {
    ShowAndCapture(args);
    for (const sim::TemplateEntry* e : entries) {
      SCOPED_TRACE("template " + std::to_string(e->id) + " on " + Join(args));
      POINT hit{-1, -1};
      ASSERT_TRUE(Search(*e, &hit));
      EXPECT_EQ(hit.x, e->ExpectedHit().x);
      EXPECT_EQ(hit.y, e->ExpectedHit().y);
    }
  }
}

TEST_F(PlacementTest, EndOfGameDialogButtonIsFoundInItsOwnRectangle) {
  // Screen 4 reuses the buttons of screen 6, searched in its own rectangle.
  const sim::Pt a{sim::Dialog4Anchor.x + sim::PageOffset.x, sim::Dialog4Anchor.y + sim::PageOffset.y};
  ShowAndCapture({"--screen", "4"});
  for (int id : {224}) {
    sim::TemplateEntry e = *sim::FindTemplateEntry(id);
    e.searchArea = sim::Box{a.x + 264, a.y + 342, a.x + 372, a.y + 381};
    POINT hit{-1, -1};
    ASSERT_TRUE(Search(e, &hit)) << id;
    EXPECT_EQ(hit.x, e.searchArea.l + e.Width() / 2);
    EXPECT_EQ(hit.y, e.searchArea.t + e.Height() / 2);
  }
}

TEST_F(PlacementTest, NoTemplateIsFoundWhereItsElementIsAbsent) {
  std::set<Args> screens;
  for (const sim::TemplateEntry& e : sim::TemplateCatalog())
    if (e.searched) screens.insert(e.screenArgs);
  screens.insert({"--screen", "1", "--variant", "1"});
  screens.insert({"--screen", "table", "--layout", "B", "--seed", "7", "--draw", "3"});
  screens.insert({"--screen", "8", "--layout", "B", "--variant", "3"});
  screens.insert({"--screen", "8", "--variant", "2"});
  screens.insert({"--screen", "10", "--markers", "5", "--layout", "B"});
  int checks = 0;
  for (const Args& args : screens) {
    ShowAndCapture(args);
    const ScreenDesc s = Describe(args);
    for (const sim::TemplateEntry& e : sim::TemplateCatalog()) {
      if (!e.searched || Present(e.id, s) || !SearchedOn(e.id, s)) continue;
      POINT hit{-1, -1};
      EXPECT_FALSE(Search(e, &hit)) << "template " << e.id << " found at (" << hit.x << ", " << hit.y
                                    << ") on " << Join(args);
      ++checks;
    }
  }
  EXPECT_GT(checks, 300);
}

TEST_F(PlacementTest, NoticeWithLightBluePatchFailsTheNoticeColourCondition) {
  const sim::TemplateEntry& bell = *sim::FindTemplateEntry(985);
  for (int variant : {0, 1}) {
    ShowAndCapture({"--screen", "1", "--variant", std::to_string(variant)});
    POINT hit{-1, -1};
    ASSERT_TRUE(Search(bell, &hit));
    const int blue = CountColourPixels(SimulatorSession::Get().Window(), RGB(91, 160, 253), hit.x - 29, hit.y - 42,
                                       hit.x + 29, hit.y + 19, 35);
    EXPECT_EQ(blue > 0, variant == 1) << "variant " << variant;
  }
}

int Count(COLORREF colour, int tolerance, int l, int t, int r, int b) {
  return CountColourPixels(SimulatorSession::Get().Window(), colour, l, t, r, b, tolerance);
}

TEST_F(PlacementTest, EndOfGameButtonPassesBothColourTests) {
  ShowAndCapture({"--screen", "table", "--table-scene", "won"});
  POINT h{-1, -1};
  ASSERT_TRUE(Search(*sim::FindTemplateEntry(998), &h));
  EXPECT_GE(Count(RGB(33, 33, 33), 5, h.x + 35, h.y - 8, h.x + 140, h.y + 10), 50);
  const int below = Count(RGB(255, 150, 0), 35, h.x + 20, h.y + 12, h.x + 30, h.y + 28);
  const int above = Count(RGB(255, 150, 0), 35, h.x + 20, h.y - 23, h.x + 30, h.y - 7);
  EXPECT_TRUE(below >= 10 || above >= 10) << below << " " << above;
}

// The card back: counted in the stock area while the stock holds cards and
// not once it is empty, and a slice of it found in the stock and in a column
// of backs, as the reader's reference strip is.
TEST_F(PlacementTest, CardBackIsSeenWhereTheReaderLooksForIt) {
  const int X = sim::TableAnchor.x + sim::PageOffset.x, Y = sim::TableAnchor.y + sim::PageOffset.y;
  const COLORREF back = RGB(25, 36, 51);
  ShowAndCapture({"--screen", "table", "--seed", "1"});
  EXPECT_GE(Count(back, 5, X + 54, Y - 424, X + 202, Y - 394), 5);
  HBITMAP strip = nullptr;
  ASSERT_TRUE(CaptureRect(SimulatorSession::Get().Window(), X + 74, Y - 369, X + 132, Y - 367, &strip));
  gdi::Bitmap stripOwner(strip);
  POINT hit{-1, -1};
  MatchTolerance = 30;
  EXPECT_TRUE(FindBitmapTemplate(SimulatorSession::Get().Window(), strip, &hit, X + 59, Y - 373, X + 146, Y - 361,
                                 false, false));
  MatchTolerance = 0;

  ShowAndCapture({"--screen", "table", "--table-scene", "marks"});
  EXPECT_EQ(Count(back, 5, X + 54, Y - 424, X + 202, Y - 394), 0);  // element 25's area: the stock is empty
  MatchTolerance = 30;
  EXPECT_TRUE(FindBitmapTemplate(SimulatorSession::Get().Window(), strip, &hit, X + 63, Y - 218, X + 148, Y - 179,
                                 false, false));  // column 0 shows only backs
  EXPECT_FALSE(FindBitmapTemplate(SimulatorSession::Get().Window(), strip, &hit, X + 63 + 89, Y - 218, X + 148 + 89,
                                  Y - 179, false, false));  // column 1 is face up
  MatchTolerance = 0;
}

// The choice screen's marker collection: find a marker, outline its centre in
// pure green on the picture, search again. Each marker must be found exactly
// once, or the collection would never end.
int CollectMarkers(HBITMAP area, const std::vector<int>& ids) {
  gdi::Bitmap picture(area);
  int found = 0;
  for (int guard = 0; guard < 20; ++guard) {
    POINT hit{-1, -1};
    bool any = false;
    MatchTolerance = 65;
    for (int id : ids) {
      if (FindTemplateInBitmap(picture.Get(), id, &hit)) {
        any = true;
        break;
      }
    }
    MatchTolerance = 0;
    if (!any) break;
    ++found;
    PixelImage pixels = PixelImage::FromBitmap(picture.Get());
    for (int y = hit.y - 1; y <= hit.y + 1; ++y)
      for (int x = hit.x - 1; x <= hit.x + 1; ++x)
        if (x != hit.x || y != hit.y) pixels.SetPixel(x, y, RGB(0, 255, 0));
    picture.Reset(pixels.MakeBitmap());
  }
  return found;
}

TEST_F(PlacementTest, MarkerCollectionFindsEveryMarkerOnce) {
  const sim::Pt a{sim::ChoiceAnchor.x + sim::PageOffset.x, sim::ChoiceAnchor.y + sim::PageOffset.y};
  const struct {
    const char* variant;
    int markers;
    std::vector<int> ids;
  } cases[] = {{"0", 3, {233}}, {"0", 5, {233}}, {"1", 4, {207, 208}}, {"1", 5, {207, 208}}};
  for (const auto& c : cases) {
    ShowAndCapture({"--screen", "10", "--variant", c.variant, "--markers", std::to_string(c.markers)});
    HBITMAP area = nullptr;
    ASSERT_TRUE(CaptureRect(SimulatorSession::Get().Window(), a.x - 14, a.y - 479, a.x + 763, a.y - 30, &area));
    EXPECT_EQ(CollectMarkers(area, c.ids), c.markers) << "variant " << c.variant;
  }
}

}  // namespace
