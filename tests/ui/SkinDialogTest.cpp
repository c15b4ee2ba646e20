// The skinned dialog on the real dialog layer, on the display: skin, picture
// buttons in their four states, the six texts and the collapsed skin, checked
// at chosen points of what is on the screen.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CSkinDialog.h"
#include "GdiOwners.h"
#include "InterfaceResources.h"
#include "ScreenHelpers.h"
#include "UiTestIds.h"

namespace {

const int kSkinWidth = 227;
const int kSkinHeight = 328;
// Rows of the skin hidden when collapsed. The client keeps 328 - 232 = 96 rows, and the buttons
// move up by the same amount, from 236 to 4 and from 267 to 35.
const int kCollapse = 232;
// Posted by OnInitDialog to start the script from the dialog's own message loop.
const UINT kRunScript = WM_APP + 40;

// The top left corner of a button in client coordinates of the expanded window; the collapsed
// places are y - kCollapse.
struct ButtonPlace {
  UINT id;
  int x, y;
};
// Where the main window puts its buttons (100 x 30 each).
const ButtonPlace kButtons[] = {
    {kShowHintButtonId, 10, 236}, {kPlayHintButtonId, 10, 267}, {kAutoPlayButtonId, 115, 236}, {kCollapseButtonId, 115, 267}};

// A skinned dialog that runs a test script once it is up, then ends.
class ScriptedSkinDialog : public CSkinDialog {
 public:
  explicit ScriptedSkinDialog(std::function<void(ScriptedSkinDialog&)> script)
      : CSkinDialog(IDD_SKIN_TEST, IDB_SKIN), script_(std::move(script)) {
    // The script runs inside this handler, so the dialog stays open while the script pumps
    // messages itself. A failed ASSERT returns from the script's lambda only; EndDialog still
    // follows and DoModal returns.
    MapMessage(kRunScript, [this](WPARAM, LPARAM) {
      Arrange();
      script_(*this);
      EndDialog(IDOK);
      return 0;
    });
    // Lets the tests tell a completed click from a press that was released elsewhere.
    MapCommand(kShowHintButtonId, [this] { ++showHintClicks; });
  }

  // Takes the slot 0 rectangle and the client size before the base class runs its own
  // initialisation, so the values show what window creation alone had set. The message is posted,
  // not sent, so the script starts only after this method has returned.
  BOOL OnInitDialog() override {
    rectAtInit = m_textRects[0];
    clientAtInit = RECT{};
    ::GetClientRect(m_hWnd, &clientAtInit);
    const BOOL result = CSkinDialog::OnInitDialog();
    PostMessage(kRunScript);
    return result;
  }

  // The layout the main window gives itself: the client the size of the
  // skin, the buttons at their places.
  void Arrange() {
    // Sizes the window to the skin's own pixels, so a client point and a skin point have the same
    // coordinates. It is put on top because the captures read the screen.
    SetWindowPos(HWND_TOP, 40, 40, kSkinWidth, kSkinHeight, SWP_SHOWWINDOW);
    for (const ButtonPlace& b : kButtons) ::MoveWindow(GetDlgItem(static_cast<int>(b.id)), b.x, b.y, 100, 30, TRUE);
    SetForegroundWindow();
    PumpAll();
  }

  // Puts the window in the collapsed state without a click: buttons up by 232 rows, height down to
  // 96, then the collapse button's pictures. m_expanded is cleared before any later
  // ShowAutoPlayState call, which the hint button test relies on.
  void Collapse() {
    m_collapseOffset = kCollapse;
    for (const ButtonPlace& b : kButtons)
      ::MoveWindow(GetDlgItem(static_cast<int>(b.id)), b.x, b.y - kCollapse, 100, 30, TRUE);
    SetWindowPos(nullptr, 0, 0, kSkinWidth, kSkinHeight - kCollapse, SWP_NOMOVE | SWP_NOZORDER);
    m_expanded = 0;
    ShowCollapseState(FALSE);
  }

  CBitmapBtn& ShowHint() { return m_showHintButton; }
  CBitmapBtn& PlayHint() { return m_playHintButton; }
  // Returns a reference to the live rectangle, which a size message may change; copy it to compare
  // places before and after.
  const RECT& TextRect(int slot) const { return m_textRects[slot]; }
  bool HasFont() const { return m_textFont != nullptr; }

  RECT rectAtInit{};
  RECT clientAtInit{};
  int showHintClicks = 0;

 private:
  std::function<void(ScriptedSkinDialog&)> script_;
};

// Returns only after the script has run and the dialog has ended, so a script may capture the
// caller's locals by reference. Values needed afterwards must be copied out, since the dialog
// object is gone by then.
INT_PTR RunSkinDialog(std::function<void(ScriptedSkinDialog&)> script) {
  ScriptedSkinDialog dialog(std::move(script));
  return dialog.DoModal();
}

bool SameColour(const PixelImage& a, int ax, int ay, const PixelImage& b, int bx, int by) {
  return a.GetPixel(ax, ay) == b.GetPixel(bx, by);
}

// The right and bottom edges are outside, as in GDI: a button at x = 10 covers 10 to 109.
bool InsideAny(const std::vector<RECT>& rects, int x, int y) {
  for (const RECT& r : rects)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  return false;
}

// Passing kCollapse as shiftUp gives the rectangles of the collapsed window.
std::vector<RECT> ButtonRects(int shiftUp = 0) {
  std::vector<RECT> rects;
  for (const ButtonPlace& b : kButtons) rects.push_back(RECT{b.x, b.y - shiftUp, b.x + 100, b.y - shiftUp + 30});
  return rects;
}

// Counts the sample points (every 7th pixel) outside `skip` where the screen
// differs from the skin read from row `skinTop`.
int SkinMismatches(const PixelImage& screen, const PixelImage& skin, int skinTop, const std::vector<RECT>& skip) {
  // The full 227 x 328 client gives 33 x 47 sample points. Collapsed, y ends at 91, so with
  // skinTop 232 the last skin row read is 323, still inside the 328 rows.
  int mismatches = 0;
  for (int y = 0; y < screen.Height(); y += 7)
    for (int x = 0; x < screen.Width(); x += 7)
      if (!InsideAny(skip, x, y) && !SameColour(screen, x, y, skin, x, y + skinTop)) ++mismatches;
  return mismatches;
}

// Counts the sample points of a button that differ from a picture.
int PictureMismatches(const PixelImage& screen, int left, int top, const PixelImage& picture) {
  // Samples 25 columns (1 to 97) by 8 rows (1 to 29), 200 points of a 100 x 30 button.
  int mismatches = 0;
  for (int y = 1; y < 30; y += 4)
    for (int x = 1; x < 100; x += 4)
      if (!SameColour(screen, left + x, top + y, picture, x, y)) ++mismatches;
  return mismatches;
}

// Captures the screen anew in each round, because a state change reaches the screen only after its
// messages have been dispatched. A wrong picture fails after 400 rounds of 5 ms or more, so at
// least two seconds.
bool ButtonShows(HWND dialog, const ButtonPlace& place, UINT pictureId, int shiftUp = 0) {
  const PixelImage picture = LoadPicture(pictureId);
  return PumpUntil([&] { return PictureMismatches(CaptureClient(dialog), place.x, place.y - shiftUp, picture) == 0; });
}

const ButtonPlace& Place(UINT id) {
  for (const ButtonPlace& b : kButtons)
    if (b.id == id) return b;
  // An id that is not in kButtons gives the first button, so add new buttons to the table before
  // asking for them.
  return kButtons[0];
}

}  // namespace

TEST(TextSlots, PlacedFromTheClientAreasBottomRightCorner) {
  struct Case {
    int slot;
    RECT expected;
  };
  // The offsets count back from the right and bottom edges: slot 1 starts at 227 - 59 = 168 and
  // 328 - 21 = 307. Slots 6 and -1 lie just outside the valid range and give an empty rectangle.
  const Case cases[] = {{0, {9, 307, 152, 324}},   {1, {168, 307, 227, 322}}, {2, {9, 190, 111, 203}},
                        {3, {112, 190, 222, 203}}, {4, {112, 203, 222, 218}}, {5, {9, 203, 111, 218}},
                        {6, {0, 0, 0, 0}},         {-1, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    const RECT r = TextSlotRect(c.slot, kSkinWidth, kSkinHeight);
    EXPECT_EQ(r.left, c.expected.left) << "slot " << c.slot;
    EXPECT_EQ(r.top, c.expected.top) << "slot " << c.slot;
    EXPECT_EQ(r.right, c.expected.right) << "slot " << c.slot;
    EXPECT_EQ(r.bottom, c.expected.bottom) << "slot " << c.slot;
  }
  EXPECT_EQ(TextSlotColour(0), RGB(255, 255, 255));
  EXPECT_EQ(TextSlotColour(1), RGB(255, 255, 255));
  for (int slot = 2; slot < kTextSlotCount; ++slot) EXPECT_EQ(TextSlotColour(slot), RGB(0, 0, 0));
}

TEST(SkinDialog, TextSlotsArePlacedByTheSizeMessageOfWindowCreation) {
  RECT atInit{}, client{};
  RECT afterResize{}, afterMinimise{};
  const INT_PTR result = RunSkinDialog([&](ScriptedSkinDialog& d) {
    // These assignments copy the rectangles, which are checked after the dialog has closed.
    atInit = d.rectAtInit;
    client = d.clientAtInit;
    afterResize = d.TextRect(1);
    d.SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);  // a size message of height 0 keeps the places
    afterMinimise = d.TextRect(1);
  });
  EXPECT_EQ(result, IDOK);
  const RECT expected = TextSlotRect(0, client.right, client.bottom);
  // Without a real height the two comparisons below would say nothing about placement.
  EXPECT_GT(client.bottom, 0);
  EXPECT_EQ(atInit.top, expected.top);
  EXPECT_EQ(atInit.right, expected.right);
  EXPECT_EQ(afterResize.left, kSkinWidth - 59);
  EXPECT_EQ(afterResize.top, kSkinHeight - 21);
  EXPECT_EQ(afterMinimise.left, afterResize.left);
  EXPECT_EQ(afterMinimise.bottom, afterResize.bottom);
}

TEST(SkinDialog, SetSkinTextTakesSlotsZeroToFiveOnly) {
  // This dialog is never run, so it has no window during the calls.
  ScriptedSkinDialog dialog([](ScriptedSkinDialog&) {});
  EXPECT_FALSE(dialog.SetSkinText(6, "six", TRUE));
  // As a UINT, -1 is 4294967295, so it has to be refused as too large rather than as negative.
  EXPECT_FALSE(dialog.SetSkinText(static_cast<UINT>(-1), "none", TRUE));
  // Before the window exists there is nothing to repaint, and nothing breaks.
  EXPECT_TRUE(dialog.SetSkinText(5, "Won: 1", TRUE));
  EXPECT_TRUE(dialog.SetSkinText(0, "Monitoring game...", FALSE));
}

TEST(SkinDialog, SkinFillsTheClientAndIsNeverErased) {
  const PixelImage skin = LoadPicture(IDB_SKIN);
  // The samples read screen and skin at the same coordinates, so the sizes must agree before any
  // comparison makes sense.
  ASSERT_EQ(skin.Width(), kSkinWidth);
  ASSERT_EQ(skin.Height(), kSkinHeight);
  RunSkinDialog([&](ScriptedSkinDialog& d) {
    ASSERT_TRUE(PumpUntil([&] { return SkinMismatches(CaptureClient(d), skin, 0, ButtonRects()) == 0; }));
    // Erase now, paint later: what is on the screen must still be the skin.
    ::RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW | RDW_ALLCHILDREN);
    // Captured directly, without PumpUntil: pumping would dispatch the pending paint, which would
    // cover the traces of an erase.
    EXPECT_EQ(SkinMismatches(CaptureClient(d), skin, 0, ButtonRects()), 0);
    PumpAll();
  });
}

TEST(SkinDialog, ButtonsShowNormalHoverDownAndDisabledPictures) {
  RunSkinDialog([&](ScriptedSkinDialog& d) {
    const ButtonPlace& showHint = Place(kShowHintButtonId);
    EXPECT_TRUE(ButtonShows(d, showHint, IDB_SHOWHINT_NORMAL));
    EXPECT_TRUE(ButtonShows(d, Place(kPlayHintButtonId), IDB_PLAYHINT_NORMAL));
    EXPECT_TRUE(ButtonShows(d, Place(kAutoPlayButtonId), IDB_AUTOPLAY_NORMAL));
    EXPECT_TRUE(ButtonShows(d, Place(kCollapseButtonId), IDB_COLLAPSE_NORMAL));

    // The hand cursor is the help viewer's when it has one, else none is set.
    HWND button = d.ShowHint().m_hWnd;
    // Sent straight to the button, so the answer does not depend on where the pointer is. A true
    // result means that the button set the cursor itself.
    const LRESULT cursorSet =
        ::SendMessageA(button, WM_SETCURSOR, reinterpret_cast<WPARAM>(button), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    if (d.ShowHint().HandCursor()) {
      EXPECT_TRUE(cursorSet);
      EXPECT_EQ(::GetCursor(), d.ShowHint().HandCursor());
    } else {
      EXPECT_FALSE(cursorSet);
    }
    ::testing::Test::RecordProperty("hand_cursor", d.ShowHint().HandCursor() ? "found" : "none");

    // The centre of the 100 x 30 button.
    MovePointerTo(d, showHint.x + 50, showHint.y + 15);
    EXPECT_TRUE(PumpUntil([&] { return d.ShowHint().IsHovering() != 0; }));
    // The hovering button holds the mouse capture, so it also receives the move that leaves it.
    EXPECT_EQ(::GetCapture(), d.ShowHint().m_hWnd);
    EXPECT_TRUE(ButtonShows(d, showHint, IDB_SHOWHINT_HOVER));

    LeftButton(true);
    EXPECT_TRUE(ButtonShows(d, showHint, IDB_SHOWHINT_DOWN));
    LeftButton(false);
    // The click is reported by a command message, so it is counted only after pumping.
    EXPECT_TRUE(PumpUntil([&] { return d.showHintClicks == 1; }));

    // Moving on the button takes the capture again; moving off ends the hover.
    MovePointerTo(d, showHint.x + 52, showHint.y + 16);
    EXPECT_TRUE(PumpUntil([&] { return ::GetCapture() == d.ShowHint().m_hWnd; }));
    // This point lies on the bare skin, above the first button row at y = 236.
    MovePointerTo(d, 110, 100);
    EXPECT_TRUE(PumpUntil([&] { return d.ShowHint().IsHovering() == 0; }));
    EXPECT_NE(::GetCapture(), d.ShowHint().m_hWnd);
    EXPECT_TRUE(ButtonShows(d, showHint, IDB_SHOWHINT_NORMAL));

    // A checked button looks pressed while the pointer is elsewhere.
    d.ShowHint().SetChecked(1);
    EXPECT_TRUE(ButtonShows(d, showHint, IDB_SHOWHINT_DOWN));
    d.ShowHint().SetChecked(0);
    EXPECT_TRUE(ButtonShows(d, showHint, IDB_SHOWHINT_NORMAL));

    // A drag that starts on the skin does not make a button hover.
    const ButtonPlace& playHint = Place(kPlayHintButtonId);
    // The pointer still rests at (110, 100), so the press lands on the skin and not on a button.
    LeftButton(true);
    PumpAll();
    MovePointerTo(d, playHint.x + 50, playHint.y + 15);
    // A condition that never holds pumps for all 20 rounds, about 100 ms, which gives a wrong
    // hover time to appear before the check.
    PumpUntil([] { return false; }, 20);
    EXPECT_EQ(d.PlayHint().IsHovering(), 0);
    // The button state belongs to the whole desktop, so it must be released before the next step.
    LeftButton(false);
    MovePointerTo(d, 110, 100);
    PumpAll();
    EXPECT_TRUE(ButtonShows(d, playHint, IDB_PLAYHINT_NORMAL));

    // Turning auto-play on disables both hint buttons and gives the auto-play button its stop
    // pictures.
    d.ShowAutoPlayState(TRUE);
    EXPECT_TRUE(ButtonShows(d, showHint, IDB_SHOWHINT_DISABLED));
    EXPECT_TRUE(ButtonShows(d, Place(kPlayHintButtonId), IDB_PLAYHINT_DISABLED));
    EXPECT_TRUE(ButtonShows(d, Place(kAutoPlayButtonId), IDB_STOP_NORMAL));

    d.ShowAutoPlayState(FALSE);
    EXPECT_TRUE(ButtonShows(d, showHint, IDB_SHOWHINT_NORMAL));
    EXPECT_TRUE(ButtonShows(d, Place(kPlayHintButtonId), IDB_PLAYHINT_NORMAL));
    EXPECT_TRUE(ButtonShows(d, Place(kAutoPlayButtonId), IDB_AUTOPLAY_NORMAL));
  });
}

// Show Hint shows its move in the picture area, so it is offered only while
// the window is expanded; Play Hint whenever auto-play is off. Each case's
// state follows the opposite one, so the call being tested sets the buttons.
TEST(SkinDialog, HintButtonsFollowAutoPlayAndShowHintNeedsTheExpandedWindow) {
  struct Case {
    const char* name;
    bool collapsed;
    BOOL autoPlayOn;
    bool showHintEnabled;
    bool playHintEnabled;
  };
  const Case cases[] = {
      {"expanded, auto-play off", false, FALSE, true, true},
      {"expanded, auto-play on", false, TRUE, false, false},
      {"collapsed, auto-play off", true, FALSE, false, true},
      {"collapsed, auto-play on", true, TRUE, false, false},
  };
  for (const Case& c : cases) {
    // Each case gets its own dialog, so a collapse does not carry over to the next one.
    RunSkinDialog([&](ScriptedSkinDialog& d) {
      if (c.collapsed) d.Collapse();
      d.ShowAutoPlayState(!c.autoPlayOn);
      d.ShowAutoPlayState(c.autoPlayOn);
      EXPECT_EQ(::IsWindowEnabled(d.GetDlgItem(kShowHintButtonId)) != FALSE, c.showHintEnabled) << c.name;
      EXPECT_EQ(::IsWindowEnabled(d.GetDlgItem(kPlayHintButtonId)) != FALSE, c.playHintEnabled) << c.name;
    });
  }
}

TEST(SkinDialog, EveryButtonShowsItsFourPicturesInEverySet) {
  // One picture set of one button; setUp switches the button to that set before the pictures are
  // compared.
  struct Case {
    const char* name;
    UINT button;
    std::function<void(ScriptedSkinDialog&)> setUp;
    UINT pictures[4];  // normal, hover, down, disabled
  };
  const Case cases[] = {
      {"AutoPlay off", kAutoPlayButtonId, [](ScriptedSkinDialog& d) { d.ShowAutoPlayState(FALSE); },
       {IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_DOWN, IDB_AUTOPLAY_DISABLED}},
      {"AutoPlay on", kAutoPlayButtonId, [](ScriptedSkinDialog& d) { d.ShowAutoPlayState(TRUE); },
       {IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_DOWN, IDB_STOP_DISABLED}},
      {"Play Hint", kPlayHintButtonId, [](ScriptedSkinDialog& d) { d.ShowAutoPlayState(FALSE); },
       {IDB_PLAYHINT_NORMAL, IDB_PLAYHINT_HOVER, IDB_PLAYHINT_DOWN, IDB_PLAYHINT_DISABLED}},
      {"Show Hint", kShowHintButtonId, [](ScriptedSkinDialog& d) { d.ShowAutoPlayState(FALSE); },
       {IDB_SHOWHINT_NORMAL, IDB_SHOWHINT_HOVER, IDB_SHOWHINT_DOWN, IDB_SHOWHINT_DISABLED}},
      {"Collapse", kCollapseButtonId, [](ScriptedSkinDialog& d) { d.ShowCollapseState(TRUE); },
       {IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_DOWN, IDB_COLLAPSE_DISABLED}},
      {"Expand", kCollapseButtonId, [](ScriptedSkinDialog& d) { d.ShowCollapseState(FALSE); },
       {IDB_EXPAND_NORMAL, IDB_EXPAND_HOVER, IDB_EXPAND_DOWN, IDB_EXPAND_DISABLED}},
  };
  RunSkinDialog([&](ScriptedSkinDialog& d) {
    // Raised by 12 before each use, so the six cases press at 32, 44, 56, 68, 80 and 92. A seventh
    // would give 104, beyond the button's 100 pixels.
    int along = 20;
    for (const Case& c : cases) {
      // Two quick presses at one spot would make a double click, which an
      // owner-drawn button reports instead of being pressed.
      along += 12;
      const ButtonPlace& place = Place(c.button);
      HWND button = d.GetDlgItem(static_cast<int>(c.button));
      // Parks the pointer on the skin first, so that the button is not hovering when its normal
      // picture is checked.
      MovePointerTo(d, 110, 100);
      PumpAll();
      c.setUp(d);
      EXPECT_TRUE(ButtonShows(d, place, c.pictures[0])) << c.name << ": normal";
      MovePointerTo(d, place.x + along, place.y + 15);
      EXPECT_TRUE(ButtonShows(d, place, c.pictures[1])) << c.name << ": hover";
      LeftButton(true);
      EXPECT_TRUE(ButtonShows(d, place, c.pictures[2])) << c.name << ": down";
      MovePointerTo(d, 110, 100);  // released off the button: no click
      PumpAll();
      LeftButton(false);
      EXPECT_TRUE(ButtonShows(d, place, c.pictures[0])) << c.name << ": normal again";
      ::EnableWindow(button, FALSE);
      EXPECT_TRUE(ButtonShows(d, place, c.pictures[3])) << c.name << ": disabled";
      ::EnableWindow(button, TRUE);
    }
    // The presses on Show Hint were released off the button, so none of them may have counted as a
    // click.
    EXPECT_EQ(d.showHintClicks, 0);
  });
}

TEST(SkinDialog, SixTextsAppearInTheirRectanglesInTheirColours) {
  const PixelImage skin = LoadPicture(IDB_SKIN);
  const char* texts[kTextSlotCount] = {"Monitoring game...", "00:01:02", "Games: 12",
                                       "Screen: 11:4,5",     "Tokens: 3", "Won: 7"};
  RunSkinDialog([&](ScriptedSkinDialog& d) {
    for (int slot = 0; slot < kTextSlotCount; ++slot) EXPECT_TRUE(d.SetSkinText(static_cast<UINT>(slot), texts[slot]));
    std::vector<RECT> textRects;
    for (int slot = 0; slot < kTextSlotCount; ++slot) textRects.push_back(d.TextRect(slot));

    // Counts the pixels of a slot that are close to its text colour and differ from the skin
    // there. The margin of 70 per channel admits smoothed glyph edges: white text accepts 186 to
    // 255, black text 0 to 69. The comparison with the skin keeps its own light or dark pixels
    // from passing as text.
    auto inkIn = [&](const PixelImage& screen, int slot) {
      const RECT r = d.TextRect(slot);
      const Rgb ink = ToRgb(TextSlotColour(slot));
      int count = 0;
      for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
          const Rgb p = ToRgb(screen.GetPixel(x, y));
          const bool nearInk = std::abs(p.r - ink.r) < 70 && std::abs(p.g - ink.g) < 70 && std::abs(p.b - ink.b) < 70;
          if (nearInk && !SameColour(screen, x, y, skin, x, y)) ++count;
        }
      return count;
    };
    // All slots must pass in the same capture; ten matching pixels are enough to show that text is
    // there.
    ASSERT_TRUE(PumpUntil([&] {
      const PixelImage screen = CaptureClient(d);
      for (int slot = 0; slot < kTextSlotCount; ++slot)
        if (inkIn(screen, slot) < 10) return false;
      return true;
    })) << "every slot shows its text in its colour";
    // Buttons and texts are left out, so each remaining sample point must show the plain skin.
    std::vector<RECT> skip = ButtonRects();
    skip.insert(skip.end(), textRects.begin(), textRects.end());
    EXPECT_EQ(SkinMismatches(CaptureClient(d), skin, 0, skip), 0) << "nothing is drawn outside the rectangles";
    EXPECT_TRUE(d.HasFont());
  });
}

TEST(SkinDialog, CollapsedWindowPaintsTheSkinFromRow232) {
  const PixelImage skin = LoadPicture(IDB_SKIN);
  RunSkinDialog([&](ScriptedSkinDialog& d) {
    d.Collapse();
    RECT client{};
    d.GetClientRect(&client);
    EXPECT_EQ(client.bottom, kSkinHeight - kCollapse);
    // 96 - 21 = 75 for the collapsed client.
    EXPECT_EQ(d.TextRect(0).top, client.bottom - 21) << "the texts follow the smaller client area";
    // Screen row 0 is compared with skin row 232, and the skipped button rectangles start at rows
    // 4 and 35.
    EXPECT_TRUE(PumpUntil([&] { return SkinMismatches(CaptureClient(d), skin, kCollapse, ButtonRects(kCollapse)) == 0; }));
    EXPECT_TRUE(ButtonShows(d, Place(kCollapseButtonId), IDB_EXPAND_NORMAL, kCollapse));
    EXPECT_TRUE(ButtonShows(d, Place(kShowHintButtonId), IDB_SHOWHINT_NORMAL, kCollapse));
  });
}

TEST(SkinDialog, NoGdiObjectLeaksOverAThousandPaints) {
  RunSkinDialog([&](ScriptedSkinDialog& d) {
    d.SetSkinText(0, "Playing...");
    d.SetSkinText(2, "Games: 1");
    // Waits for the font before counting, so that an object made once and kept is not taken for a
    // leak.
    PumpUntil([&] { return d.HasFont(); });
    const long before = gdi::LiveObjects();
    for (int paint = 0; paint < 1000; ++paint) {
      // Switches the picture sets every 100 paints, on at 0, 200, 400 and so on, off at 100, 300
      // and so on, so replaced pictures are covered by the count as well.
      if (paint % 100 == 0) d.ShowAutoPlayState(paint % 200 == 0);
      ::RedrawWindow(d, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    EXPECT_EQ(gdi::LiveObjects(), before);
  });
}
