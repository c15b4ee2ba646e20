/*
 * Lists, for each template id, the simulator options that bring its picture on screen, the
 * rectangle to cut out and the area in which to look for it. Build makes the list on first use,
 * through add for pictures on ordinary screens and gallery for parts shown only there. Layout
 * functions give page pixels, but stored rectangles are window pixels, so each page box must pass
 * through ToWindow, Corner or Around exactly once. Descriptions and tolerances are copied from
 * FindTemplateInfo.
 */
#include "TemplateCatalog.h"

#include "SceneLayout.h"
#include "TemplateCatalogue.h"

namespace sim {
namespace {

using namespace template_id;

Box ToWindow(const Box& b) { return Shift(b, PageOffset.x, PageOffset.y); }
// Keeps only the top-left w x h pixels of an element, for templates that are smaller than the
// thing they stand for.
Box Corner(const Box& page, int w, int h) { return ToWindow(BoxAt(page.l, page.t, w, h)); }

// A rectangle given relative to an anchor in page pixels, as window pixels.
Box Around(Pt anchor, int l, int t, int r, int b) {
  // For the emblem, Around(A, 313, -566, 349, -537) with A at (52, 570) is page 365..401 by 4..33,
  // and PageOffset (8, 92) makes it window 373..409 by 96..125.
  return ToWindow(Box{anchor.x + l, anchor.y + t, anchor.x + r, anchor.y + b});
}

// The quarters and strips the locator searches for anchors.
Box SearchQuarter(int area) {
  // The window halves at x = 432 and y = 350, and neighbouring quarters share that column or row.
  // Areas 1, 2 and 3 are upper left, upper right and lower left; other numbers give the lower
  // right.
  const int W = WindowWidth, H = WindowHeight;
  switch (area) {
    case 1: return Box{0, 0, W / 2, H / 2};
    case 2: return Box{W / 2, 0, W, H / 2};
    case 3: return Box{0, H / 2, W / 2, H};
    default: return Box{W / 2, H / 2, W, H};
  }
}

// Anchors searched in every area: the whole window covers them all.
Box WholeWindow() { return Box{0, 0, WindowWidth, WindowHeight}; }

using Args = std::vector<std::string>;

std::vector<TemplateEntry> Build() {
  std::vector<TemplateEntry> list;
  // Id, search and description come from the program's own catalogue.
  auto entry = [](int id) {
    TemplateEntry e;
    const TemplateInfo* info = FindTemplateInfo(id);
    e.id = id;
    // An id the catalogue does not know still gets an entry, with the default description and
    // tolerances.
    if (info) {
      e.what = info->what;
      e.tolerance = info->tolerance;
      // Zero and negative percentages are both stored as -1, so readers have one value to test
      // for.
      e.fuzzyPercent = info->fuzzyPercent > 0 ? info->fuzzyPercent : -1;
    }
    return e;
  };
  auto add = [&](int id, Args args, Box cut, Box area) {
    TemplateEntry e = entry(id);
    e.screenArgs = std::move(args);
    e.cut = cut;
    e.searchArea = area;
    list.push_back(e);
  };
  auto gallery = [&](int id, Box pageCut) {
    TemplateEntry e = entry(id);
    e.screenArgs = {"--screen", "gallery"};
    e.cut = ToWindow(pageCut);
    // The search area is the cut itself, and searched = false sets these entries apart from those
    // made by add.
    e.searchArea = e.cut;
    e.searched = false;
    list.push_back(e);
  };
  const Pt A = TableAnchor;
  // The seed is fixed so that the same deal is drawn each time.
  const Args table = {"--screen", "table", "--seed", "1"};
  const Args tableHover = {"--screen", "table", "--seed", "1", "--hover"};
  const Args marks = {"--screen", "table", "--table-scene", "marks"};
  const Args marksHover = {"--screen", "table", "--table-scene", "marks", "--hover"};
  const Args won = {"--screen", "table", "--table-scene", "won"};
  const Args wonHover = {"--screen", "table", "--table-scene", "won", "--hover"};

  // Card table.
  add(kTableGear, table, ToWindow(GearBox()), SearchQuarter(3));
  add(kTableGearHover, tableHover, ToWindow(GearBox()), SearchQuarter(3));
  add(kTableEmblem, table, ToWindow(EmblemBox()), Around(A, 313, -566, 349, -537));
  // The strip covers window x 804..864 and y 70..375; the icon's centre, page (832, 60), falls at
  // (840, 152) inside it.
  add(kHomeIcon, table, ToWindow(HomeIconBox()), Box{WindowWidth - 60, 70, WindowWidth, 375});
  {
    const int left = ColumnLeft(0);
    const int cx = A.x + 147;
    // The cut takes page rows 263..266, starting one pixel below the column's top edge at 262; the
    // search covers rows 260..361.
    add(kColumnTop, table, ToWindow(BoxAt(left + 8, A.y + ColumnTopRelY + 1, 12, 4)),
        Around(Pt{cx, A.y}, -83, -310, 0, -209));
  }
  add(kFirstPowerUp, table, Corner(PowerUpBox(0), 5, 16), Around(A, 67, -503, 137, -477));
  add(kFirstPowerUpHover, tableHover, Corner(PowerUpBox(0), 5, 9), Around(A, 67, -503, 137, -477));
  add(kSecondPowerUp, table, Corner(PowerUpBox(1), 4, 21), Around(A, 322, -506, 678, -475));
  add(kSecondPowerUpHover, tableHover, Corner(PowerUpBox(1), 4, 10), Around(A, 322, -506, 678, -475));
  add(kGiveUp, table, Corner(GiveUpBox(), 60, 4), Around(A, 666, -17, 757, 16));
  add(kGiveUpHover, tableHover, Corner(GiveUpBox(), 60, 4), Around(A, 666, -17, 757, 16));
  {
    // The marks scene puts two face-down cards in column 0.
    std::vector<SimCard> col0(2);
    // A default SimCard is face down, so two of them stand for the column. If the marks scene
    // deals column 0 differently, this must change with it, or the box will miss the mark.
    add(kGoldMark, marks, ToWindow(GoldMarkBox(col0, 0)), Around(A, 62, -312, 682, -252));
  }
  add(kRedealMark, marks, ToWindow(RedealMarkBox()), Around(A, 75, -426, 129, -387));
  add(kRedealMarkHover, marksHover, ToWindow(RedealMarkBox()), Around(A, 75, -426, 129, -387));
  add(kGoldBar, marks, ToWindow(GoldBarBox()), Around(A, 151, -467, 307, -430));
  add(kWonButton, won, Corner(WonBannerBox(), 5, 13), Around(A, 194, -346, 267, -320));
  add(kWonButtonHover, wonHover, Corner(WonBannerBox(), 5, 13), Around(A, 194, -346, 267, -320));
  add(kEndButton, won, Corner(EndButtonBox(), 7, 23), Around(A, 207, -238, 553, -21));
  add(kEndButtonHover, wonHover, Corner(EndButtonBox(), 6, 25), Around(A, 207, -238, 553, -21));
  add(kEndButtonPressed, won, Corner(EndButtonBox(), 7, 25), Around(A, 207, -238, 553, -21));

  // Dialogs: the badge is the anchor, the button's top-left corner its template.
  struct DialogIds {
    int mode, anchor, button, buttonHover, w, h;
  };
  // w and h are the size of the button's corner cut. Mode 4 has button 0, which makes the loop
  // below add its badge and nothing else.
  const DialogIds dialogs[] = {{2, kDialog2Badge, kDialog2Button, kDialog2ButtonHover, 28, 29},
                               {3, kDialog3Badge, kDialog3Button, kDialog3ButtonHover, 30, 21},
                               {4, kDialog4Badge, 0, 0, 0, 0},
                               {5, kDialog5Badge, kDialog5Button, kDialog5ButtonHover, 19, 32},
                               {6, kDialog6Badge, kDialog6Button, kDialog6ButtonHover, 20, 25},
                               {7, kDialog7Badge, kDialog7Button, kDialog7ButtonHover, 16, 23}};
  for (const DialogIds& d : dialogs) {
    const std::string m = std::to_string(d.mode);
    add(d.anchor, {"--screen", m}, ToWindow(DialogBadgeBox(d.mode)), WholeWindow());
    if (!d.button) continue;
    // The corner is looked for inside the whole button's box, so a button that moves in the layout
    // takes both rectangles along.
    add(d.button, {"--screen", m}, Corner(DialogButtonBox(d.mode), d.w, d.h), ToWindow(DialogButtonBox(d.mode)));
    add(d.buttonHover, {"--screen", m, "--hover"}, Corner(DialogButtonBox(d.mode), d.w, d.h),
        ToWindow(DialogButtonBox(d.mode)));
  }

  // Notice.
  add(kNoticeBell, {"--screen", "1"}, ToWindow(NoticeBellBox()), SearchQuarter(2));
  add(kNoticeButton, {"--screen", "1"}, Corner(NoticeButtonBox(), 83, 17), Around(NoticeAnchor, -339, 464, 26, 540));
  add(kNoticeButtonHover, {"--screen", "1", "--hover"}, Corner(NoticeButtonBox(), 83, 17),
      Around(NoticeAnchor, -339, 464, 26, 540));

  // Reward: four pictures, the bars of layout A and the line of layout B.
  const int rewardIds[4] = {kRewardPicture1, kRewardPicture2, kRewardPicture3, kRewardPicture4};
  // v is both the --variant number and the index, so rewardIds must stay in the order in which the
  // scene numbers its pictures.
  for (int v = 0; v < 4; ++v)
    add(rewardIds[v], {"--screen", "8", "--variant", std::to_string(v)}, ToWindow(RewardArtBox()),
        SearchQuarter(2));
  // A band around the window's middle: x 282..532, y 585..700.
  const Box band{(WindowWidth + 1) / 2 - 150, WindowHeight - 115, (WindowWidth + 1) / 2 + 100, WindowHeight};
  add(kRewardBar1, {"--screen", "8", "--variant", "0"}, ToWindow(RewardBarBox(true, 0)), band);
  add(kRewardBar2, {"--screen", "8", "--variant", "1"}, ToWindow(RewardBarBox(true, 1)), band);
  // --layout B turns the home icon off, and the false given to RewardBarBox has to agree with
  // that; the two bars above use the default layout A and pass true.
  add(kRewardLine, {"--screen", "8", "--layout", "B"}, ToWindow(RewardBarBox(false, 0)),
      Around(RewardAnchor, -560, 74, -68, 181));

  // Choice.
  add(kChoiceBadge, {"--screen", "10"}, ToWindow(ChoiceBadgeBox()), WholeWindow());
  add(kChoiceBadgeHover, {"--screen", "10", "--hover"}, ToWindow(ChoiceBadgeBox()), WholeWindow());
  const Box markers = Around(ChoiceAnchor, -14, -479, 763, -30);
  add(kChoiceMarker, {"--screen", "10"}, ToWindow(ChoiceMarkerBox(0, false)), markers);
  // The true given to ChoiceMarkerBox goes with --variant 1, which draws the blobs; the first two
  // markers supply one template each.
  add(kChoiceMarkerFirstBlob, {"--screen", "10", "--variant", "1"}, ToWindow(ChoiceMarkerBox(0, true)), markers);
  add(kChoiceMarkerSecondBlob, {"--screen", "10", "--variant", "1"}, ToWindow(ChoiceMarkerBox(1, true)), markers);

  // Parts of screens the game never reaches, and the pip pictures.
  gallery(kPaleBlueStrip, BoxAt(20, 20, 21, 7));
  // These boxes repeat the places where the gallery scene draws its parts, so a part moved there
  // must be moved here too.
  gallery(kPaleBlueStrip2, BoxAt(20, 40, 21, 7));
  gallery(kYellowButtonLeft, BoxAt(20, 60, 12, 27));
  gallery(kYellowButtonSecond, BoxAt(68, 60, 12, 27));
  gallery(kYellowButtonBlock, BoxAt(100, 20, 33, 28));
  gallery(kSmallSquareMark, BoxAt(160, 20, 11, 11));
  gallery(kThinBar, BoxAt(190, 20, 18, 4));
  gallery(kThinBar2, BoxAt(190, 30, 18, 4));
  gallery(kSmallMark, BoxAt(220, 20, 9, 5));
  gallery(kSmallRoundMark, BoxAt(240, 20, 9, 9));
  gallery(kSmallRoundMark2, BoxAt(260, 20, 9, 9));
  const int pips[12] = {kSpadesPip1, kSpadesPip2, kSpadesPip3, kDiamondsPip1, kDiamondsPip2, kDiamondsPip3,
                        kClubsPip1,  kClubsPip2,  kClubsPip3,  kHeartsPip1,   kHeartsPip2,   kHeartsPip3};
  // Pips are 9 x 9 and 20 pixels apart, three to a suit in the order of the array: n = 3, the
  // first diamond, is page x 81..89, y 121..129.
  for (int n = 0; n < 12; ++n) gallery(pips[n], BoxAt(21 + 20 * n, 121, 9, 9));
  return list;
}

}  // namespace

// The list is built once, at the first call, and never changed, so references and pointers into it
// stay good until the program ends.
const std::vector<TemplateEntry>& TemplateCatalog() {
  static const std::vector<TemplateEntry> list = Build();
  return list;
}

// Returns a pointer into the shared list, which the caller must not delete, or null when no entry
// has the id.
const TemplateEntry* FindTemplateEntry(int id) {
  for (const TemplateEntry& e : TemplateCatalog())
    if (e.id == id) return &e;
  return nullptr;
}

}  // namespace sim
