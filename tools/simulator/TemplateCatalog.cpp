#include "TemplateCatalog.h"

#include "SceneLayout.h"

namespace sim {
namespace {

Box ToWindow(const Box& b) { return Shift(b, PageOffset.x, PageOffset.y); }
Box Corner(const Box& page, int w, int h) { return ToWindow(BoxAt(page.l, page.t, w, h)); }

// A rectangle given relative to an anchor in page pixels, as window pixels.
Box Around(Pt anchor, int l, int t, int r, int b) {
  return ToWindow(Box{anchor.x + l, anchor.y + t, anchor.x + r, anchor.y + b});
}

// The quarters and strips the locator searches for anchors.
Box SearchQuarter(int area) {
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
  auto add = [&](int id, Args args, Box cut, Box area, int tol, int fuzzy, const char* what) {
    TemplateEntry e;
    e.id = id;
    e.what = what;
    e.screenArgs = std::move(args);
    e.cut = cut;
    e.searchArea = area;
    e.tolerance = tol;
    e.fuzzyPercent = fuzzy;
    list.push_back(e);
  };
  auto gallery = [&](int id, Box pageCut, const char* what) {
    TemplateEntry e;
    e.id = id;
    e.what = what;
    e.screenArgs = {"--screen", "gallery"};
    e.cut = ToWindow(pageCut);
    e.searchArea = e.cut;
    e.searched = false;
    list.push_back(e);
  };
  const Pt A = TableAnchor;
  const Args table = {"--screen", "table", "--seed", "1"};
  const Args tableHover = {"--screen", "table", "--seed", "1", "--hover"};
  const Args marks = {"--screen", "table", "--table-scene", "marks"};
  const Args marksHover = {"--screen", "table", "--table-scene", "marks", "--hover"};
  const Args won = {"--screen", "table", "--table-scene", "won"};
  const Args wonHover = {"--screen", "table", "--table-scene", "won", "--hover"};

  // Card table.
  add(157, table, ToWindow(GearBox()), SearchQuarter(3), 25, 10, "the gear button at the table's lower left (the table's anchor)");
  add(216, tableHover, ToWindow(GearBox()), SearchQuarter(3), 25, 10, "the gear button under the pointer");
  add(217, table, ToWindow(EmblemBox()), Around(A, 313, -566, 349, -537), 25, 10, "the game's emblem above the table (confirms the anchor)");
  add(988, table, ToWindow(HomeIconBox()), Box{WindowWidth - 60, 70, WindowWidth, 375}, 45, 15, "the home icon at the page's right edge");
  {
    const int left = ColumnLeft(0);
    const int cx = A.x + 147;
    add(176, table, ToWindow(BoxAt(left + 8, A.y + ColumnTopRelY + 1, 12, 4)),
        Around(Pt{cx, A.y}, -83, -310, 0, -209), 40, -1, "the top edge of a column's first face-up card");
  }
  add(202, table, Corner(PowerUpBox(0), 5, 16), Around(A, 67, -503, 137, -477), 65, -1, "left edge of the first power-up button");
  add(203, tableHover, Corner(PowerUpBox(0), 5, 9), Around(A, 67, -503, 137, -477), 65, -1, "left edge of the first power-up button under the pointer");
  add(210, table, Corner(PowerUpBox(1), 4, 21), Around(A, 322, -506, 678, -475), 65, -1, "left edge of the second power-up button");
  add(211, tableHover, Corner(PowerUpBox(1), 4, 10), Around(A, 322, -506, 678, -475), 65, -1, "left edge of the second power-up button under the pointer");
  add(195, table, Corner(GiveUpBox(), 60, 4), Around(A, 666, -17, 757, 16), 25, -1, "a strip of the give-up button");
  add(201, tableHover, Corner(GiveUpBox(), 60, 4), Around(A, 666, -17, 757, 16), 25, -1, "a strip of the give-up button under the pointer");
  {
    // The marks scene puts two face-down cards in column 0.
    std::vector<SimCard> col0(2);
    add(190, marks, ToWindow(GoldMarkBox(col0, 0)), Around(A, 62, -312, 682, -252), 45, -1, "the gold mark over a column with face-down cards");
  }
  add(196, marks, ToWindow(RedealMarkBox()), Around(A, 75, -426, 129, -387), 105, 10, "the redeal mark on the empty stock");
  add(197, marksHover, ToWindow(RedealMarkBox()), Around(A, 75, -426, 129, -387), 105, 10, "the redeal mark under the pointer");
  add(193, marks, ToWindow(GoldBarBox()), Around(A, 151, -467, 307, -430), 25, -1, "the gold bar beside the stock");
  add(198, won, Corner(WonBannerBox(), 5, 13), Around(A, 194, -346, 267, -320), 65, -1, "left edge of the green won banner's button");
  add(209, wonHover, Corner(WonBannerBox(), 5, 13), Around(A, 194, -346, 267, -320), 65, -1, "left edge of the green won banner's button under the pointer");
  add(998, won, Corner(EndButtonBox(), 7, 23), Around(A, 207, -238, 553, -21), 35, -1, "left edge of the yellow end-of-game button");
  add(997, wonHover, Corner(EndButtonBox(), 6, 25), Around(A, 207, -238, 553, -21), 35, -1, "left edge of the yellow end-of-game button under the pointer");
  add(996, won, Corner(EndButtonBox(), 7, 25), Around(A, 207, -238, 553, -21), 35, -1, "left edge of the yellow end-of-game button, pressed look");

  // Dialogs: the badge is the anchor, the button's top-left corner its template.
  struct DialogIds {
    int mode, anchor, anchorTol, button, buttonHover, w, h;
  };
  const DialogIds dialogs[] = {{2, 234, 45, 235, 236, 28, 29}, {3, 230, 45, 231, 232, 30, 21},
                               {4, 229, 25, 0, 0, 0, 0},       {5, 226, 25, 227, 228, 19, 32},
                               {6, 223, 25, 224, 225, 20, 25}, {7, 220, 45, 221, 222, 16, 23}};
  for (const DialogIds& d : dialogs) {
    const std::string m = std::to_string(d.mode);
    add(d.anchor, {"--screen", m}, ToWindow(DialogBadgeBox(d.mode)), WholeWindow(), d.anchorTol, -1,
        "the dialog's badge (its anchor)");
    if (!d.button) continue;
    add(d.button, {"--screen", m}, Corner(DialogButtonBox(d.mode), d.w, d.h), ToWindow(DialogButtonBox(d.mode)),
        25, -1, "top-left corner of the dialog's blue button");
    add(d.buttonHover, {"--screen", m, "--hover"}, Corner(DialogButtonBox(d.mode), d.w, d.h),
        ToWindow(DialogButtonBox(d.mode)), 25, -1, "top-left corner of the dialog's blue button under the pointer");
  }

  // Notice.
  add(985, {"--screen", "1"}, ToWindow(NoticeBellBox()), SearchQuarter(2), 35, 15, "the notice's bell (the notice's anchor)");
  add(987, {"--screen", "1"}, Corner(NoticeButtonBox(), 83, 17), Around(NoticeAnchor, -339, 464, 26, 540), 55,
      20, "left part of the notice's wide blue button");
  add(986, {"--screen", "1", "--hover"}, Corner(NoticeButtonBox(), 83, 17),
      Around(NoticeAnchor, -339, 464, 26, 540), 55, 20, "left part of the notice's wide blue button under the pointer");

  // Reward: four pictures, the bars of layout A and the line of layout B.
  const int rewardIds[4] = {989, 990, 982, 983};
  const int rewardFuzzy[4] = {10, 15, 10, 10};
  for (int v = 0; v < 4; ++v)
    add(rewardIds[v], {"--screen", "8", "--variant", std::to_string(v)}, ToWindow(RewardArtBox()),
        SearchQuarter(2), 70, rewardFuzzy[v], "the reward screen's picture (its anchor; one of four)");
  const Box band{(WindowWidth + 1) / 2 - 150, WindowHeight - 115, (WindowWidth + 1) / 2 + 100, WindowHeight};
  add(991, {"--screen", "8", "--variant", "0"}, ToWindow(RewardBarBox(true, 0)), band, 55, 15, "the reward screen's wide blue bar (first picture)");
  add(992, {"--screen", "8", "--variant", "1"}, ToWindow(RewardBarBox(true, 1)), band, 55, 15, "the reward screen's wide blue bar (second picture)");
  add(981, {"--screen", "8", "--layout", "B"}, ToWindow(RewardBarBox(false, 0)),
      Around(RewardAnchor, -560, 74, -68, 181), 55, 15, "the reward screen's long blue line (layout without the home icon)");

  // Choice.
  add(237, {"--screen", "10"}, ToWindow(ChoiceBadgeBox()), WholeWindow(), 25, -1, "the choice screen's badge (its anchor)");
  add(238, {"--screen", "10", "--hover"}, ToWindow(ChoiceBadgeBox()), WholeWindow(), 25, -1, "the choice screen's badge under the pointer");
  const Box markers = Around(ChoiceAnchor, -14, -479, 763, -30);
  add(233, {"--screen", "10"}, ToWindow(ChoiceMarkerBox(0, false)), markers, 65, -1, "a marker on the choice screen");
  add(207, {"--screen", "10", "--variant", "1"}, ToWindow(ChoiceMarkerBox(0, true)), markers, 65, -1, "a marker on the choice screen, first blob");
  add(208, {"--screen", "10", "--variant", "1"}, ToWindow(ChoiceMarkerBox(1, true)), markers, 65, -1, "a marker on the choice screen, second blob");

  // Parts of screens the game never reaches, and the pip pictures.
  gallery(172, BoxAt(20, 20, 21, 7), "pale blue strip");
  gallery(175, BoxAt(20, 40, 21, 7), "second pale blue strip");
  gallery(173, BoxAt(20, 60, 12, 27), "left slice of a yellow button");
  gallery(174, BoxAt(68, 60, 12, 27), "second slice of that yellow button");
  gallery(995, BoxAt(100, 20, 33, 28), "yellow button block");
  gallery(215, BoxAt(160, 20, 11, 11), "small square mark");
  gallery(204, BoxAt(190, 20, 18, 4), "thin bar");
  gallery(205, BoxAt(190, 30, 18, 4), "second thin bar");
  gallery(192, BoxAt(220, 20, 9, 5), "small mark");
  gallery(199, BoxAt(240, 20, 9, 9), "small round mark");
  gallery(200, BoxAt(260, 20, 9, 9), "second small round mark");
  const char* const pipSuits[4] = {"a spades pip", "a diamonds pip", "a clubs pip", "a hearts pip"};
  const int pips[12] = {177, 184, 186, 178, 183, 187, 179, 181, 185, 180, 182, 188};
  for (int n = 0; n < 12; ++n) gallery(pips[n], BoxAt(21 + 20 * n, 121, 9, 9), pipSuits[n / 3]);
  return list;
}

}  // namespace

const std::vector<TemplateEntry>& TemplateCatalog() {
  static const std::vector<TemplateEntry> list = Build();
  return list;
}

const TemplateEntry* FindTemplateEntry(int id) {
  for (const TemplateEntry& e : TemplateCatalog())
    if (e.id == id) return &e;
  return nullptr;
}

}  // namespace sim
