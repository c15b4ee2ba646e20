// The colour tolerance every template is searched with, on the real
// templates: each is drawn with every channel of every pixel off by exactly
// its tolerance (it must still be found) and by one step more (it must not
// be). The simulator draws the templates exactly, so only pictures drawn off
// like this show a tolerance that was cut or widened.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "GdiOwners.h"
#include "ImageSearch.h"
#include "MatchTolerance.h"
#include "ScreenCapture.h"
#include "ScreenObjects.h"
#include "ScreenTestSupport.h"
#include "TableFacts.h"
#include "TemplateCatalogue.h"

namespace {

using namespace template_id;
using screentest::Canvas;
using screentest::DrawnGame;

// The tolerance each template must be searched with, written down here on
// its own so that a change in the catalogue or in a reader shows.
const std::map<int, int>& ExpectedTolerances() {
  static const std::map<int, int> tolerances = [] {
    std::map<int, int> t;
    const struct {
      int tolerance;
      std::initializer_list<int> ids;
    } groups[] = {
        {25,
         {kTableGear, kTableGearHover, kTableEmblem, kGiveUp, kGiveUpHover, kGoldBar, kDialog2Button,
          kDialog2ButtonHover, kDialog3Button, kDialog3ButtonHover, kDialog4Badge, kDialog5Badge,
          kDialog5Button, kDialog5ButtonHover, kDialog6Badge, kDialog6Button, kDialog6ButtonHover,
          kDialog7Button, kDialog7ButtonHover, kChoiceBadge, kChoiceBadgeHover, kPaleBlueStrip,
          kPaleBlueStrip2, kYellowButtonLeft, kYellowButtonSecond, kYellowButtonBlock, kThinBar, kThinBar2,
          kSmallMark, kSmallRoundMark, kSmallRoundMark2, kSpadesPip1, kSpadesPip2, kSpadesPip3,
          kDiamondsPip1, kDiamondsPip2, kDiamondsPip3, kClubsPip1, kClubsPip2, kClubsPip3, kHeartsPip1,
          kHeartsPip2, kHeartsPip3}},
        {35, {kEndButton, kEndButtonHover, kEndButtonPressed, kNoticeBell}},
        {40, {kColumnTop}},
        {45, {kHomeIcon, kGoldMark, kDialog2Badge, kDialog3Badge, kDialog7Badge}},
        {55, {kNoticeButton, kNoticeButtonHover, kRewardBar1, kRewardBar2, kRewardLine, kSmallSquareMark}},
        {65,
         {kFirstPowerUp, kFirstPowerUpHover, kSecondPowerUp, kSecondPowerUpHover, kWonButton,
          kWonButtonHover, kChoiceMarker, kChoiceMarkerFirstBlob, kChoiceMarkerSecondBlob}},
        {70, {kRewardPicture1, kRewardPicture2, kRewardPicture3, kRewardPicture4}},
        {105, {kRedealMark, kRedealMarkHover}},
    };
    for (const auto& g : groups)
      for (int id : g.ids) t[id] = g.tolerance;
    return t;
  }();
  return tolerances;
}

PixelImage TemplatePicture(int id) {
  gdi::Bitmap bitmap(LoadResourceBitmap(id));
  return bitmap ? PixelImage::FromBitmap(bitmap.Get()) : PixelImage();
}

// Moves one channel by exactly `by`, upwards where it stays in range.
int Shift(int channel, int by) { return channel + by <= 255 ? channel + by : channel - by; }

// The template with every channel of every pixel off by exactly `by`.
PixelImage OffBy(const PixelImage& picture, int by) {
  PixelImage off(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const COLORREF c = picture.GetPixel(x, y);
      off.SetPixel(x, y, RGB(Shift(GetRValue(c), by), Shift(GetGValue(c), by), Shift(GetBValue(c), by)));
    }
  return off;
}

// A game whose capture is the picture alone, so the only place a search of
// the picture's size can match is the picture itself.
struct PictureGame {
  explicit PictureGame(const PixelImage& picture) : game(picture.Width(), picture.Height(), 0, 0) {
    Canvas canvas(picture.Width(), picture.Height());
    canvas.Paint(picture, 0, 0);
    canvas.MakeCapture();
    box = RECT{0, 0, picture.Width() - 1, picture.Height() - 1};
  }
  DrawnGame game;
  RECT box{};
};

TEST(TemplateTolerance, EveryCatalogueTemplateIsFoundOffByItsToleranceAndNotOneStepMore) {
  screentest::ResetReaderState();
  std::set<int> seen;
  for (const TemplateInfo* e = TemplateCatalogueBegin(); e != TemplateCatalogueEnd(); ++e) {
    SCOPED_TRACE(testing::Message() << "template " << e->id << " (" << e->what << ")");
    seen.insert(e->id);
    const auto expected = ExpectedTolerances().find(e->id);
    ASSERT_NE(expected, ExpectedTolerances().end()) << "a template with no tolerance written down";
    const PixelImage picture = TemplatePicture(e->id);
    ASSERT_FALSE(picture.IsEmpty()) << "no such bitmap";
    for (int by : {expected->second, expected->second + 1}) {
      PictureGame drawn(OffBy(picture, by));
      POINT hit{};
      EXPECT_EQ(FindCataloguedTemplate(drawn.game.window, e->id, &hit, drawn.box), by == expected->second)
          << "drawn off by " << by;
    }
  }
  EXPECT_EQ(seen.size(), ExpectedTolerances().size()) << "a template left out of the catalogue";
}

// The same through the readers' own searches (the element detectors and the
// pip reader), so a tolerance a reader sets for itself shows as well.
TEST(TemplateTolerance, ReadersFindTheirTemplatesOffByTheToleranceAndNotOneStepMore) {
  struct Case {
    const char* name;
    int id;
    std::function<bool(DrawnGame&, const RECT&)> found;
  };
  const auto redeal = [](DrawnGame& g, const RECT& box) {
    g.screen.ElementRect[element::kRedealMark] = box;
    return g.screen.DetectElement20() == 'X';
  };
  const auto goldMark = [](DrawnGame& g, const RECT& box) {
    g.screen.ElementRect[19] = box;
    return g.screen.DetectElement19(true) == 'X';
  };
  const auto pips = [](DrawnGame& g, const RECT& box) {
    return g.screen.ReadSuitByPips(box.left, box.top, box.right, box.bottom) != '.';
  };
  const Case cases[] = {
      {"redeal mark", kRedealMark, redeal},      {"redeal mark, hovered", kRedealMarkHover, redeal},
      {"gold mark", kGoldMark, goldMark},        {"spades pip", kSpadesPip1, pips},
      {"spades pip 2", kSpadesPip2, pips},       {"spades pip 3", kSpadesPip3, pips},
      {"diamonds pip", kDiamondsPip1, pips},     {"diamonds pip 2", kDiamondsPip2, pips},
      {"diamonds pip 3", kDiamondsPip3, pips},   {"clubs pip", kClubsPip1, pips},
      {"clubs pip 2", kClubsPip2, pips},         {"clubs pip 3", kClubsPip3, pips},
      {"hearts pip", kHeartsPip1, pips},         {"hearts pip 2", kHeartsPip2, pips},
      {"hearts pip 3", kHeartsPip3, pips},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screentest::ResetReaderState();
    const int tolerance = ExpectedTolerances().at(c.id);
    const PixelImage picture = TemplatePicture(c.id);
    ASSERT_FALSE(picture.IsEmpty());
    for (int by : {tolerance, tolerance + 1}) {
      PictureGame drawn(OffBy(picture, by));
      EXPECT_EQ(c.found(drawn.game, drawn.box), by == tolerance) << "drawn off by " << by;
      EXPECT_EQ(MatchTolerance, 0) << "the reader left its tolerance behind";
    }
  }
}

}  // namespace
