// The main dialog's pure rules: the play-time limit's periods, the window
// sizes by DPI, the text slots' places, hold-to-stop and the clock's text.
#include <gtest/gtest.h>

#include "CSkinDialog.h"
#include "DialogSizing.h"
#include "ElapsedClock.h"
#include "HoldToStop.h"
#include "PlayTimeLimit.h"
#include "SearchStatus.h"

namespace {

// Each row is the stored index with its expected action and timer period. Indexes 0 to 4 double
// from one hour (3600000 ms) to sixteen (57600000 ms), but index 5 breaks the doubling: it is 24
// hours, not 32. Index 6 asks for the timer to be killed, and values outside 0 to 6, negative ones
// included, must leave the timer as it is. Neither of these two actions has a period, so it is 0.
TEST(PlayTimeLimit, PeriodsByIndex) {
  struct Case {
    int playTime;
    PlayTimeAction action;
    unsigned periodMs;
  };
  const Case cases[] = {
      {0, PlayTimeAction::Arm, 3600000u},  {1, PlayTimeAction::Arm, 7200000u},
      {2, PlayTimeAction::Arm, 14400000u}, {3, PlayTimeAction::Arm, 28800000u},
      {4, PlayTimeAction::Arm, 57600000u}, {5, PlayTimeAction::Arm, 86400000u},
      {6, PlayTimeAction::Kill, 0u},       {7, PlayTimeAction::Leave, 0u},
      {-1, PlayTimeAction::Leave, 0u},     {1000, PlayTimeAction::Leave, 0u},
  };
  for (const Case& c : cases) {
    const PlayTimeLimit limit = PlayTimeLimitFor(c.playTime);
    EXPECT_EQ(limit.action, c.action) << "PlayTime " << c.playTime;
    EXPECT_EQ(limit.periodMs, c.periodMs) << "PlayTime " << c.playTime;
  }
}

// The capital is all that tells a pending zoom reset apart on the status line.
TEST(SearchingStatus, LowerCaseWhileTheZoomResetIsDue) {
  EXPECT_STREQ(SearchingStatusText(true), "searching for game area");
  EXPECT_STREQ(SearchingStatusText(false), "Searching for game area");
}

// The rows sit on both sides of each step. Up to a sum of 193 the skin's own size comes back
// unchanged. From 194 the width is 233 and the height grows in steps: 387 up to 241, 396 up to 289
// and 455 from 290.
TEST(DialogSizing, SizesByDpiSum) {
  const SIZE skin{227, 328};
  struct Case {
    int dpiSum;
    bool highDpi;
    LONG width;
    LONG height;
  };
  const Case cases[] = {
      {192, false, 227, 328}, {193, false, 227, 328}, {194, true, 233, 387}, {240, true, 233, 387},
      {241, true, 233, 387},  {242, true, 233, 396},  {288, true, 233, 396}, {289, true, 233, 396},
      {290, true, 233, 455},  {384, true, 233, 455},
  };
  for (const Case& c : cases) {
    const DialogSizing sizing = SizeForDpi(c.dpiSum, skin);
    EXPECT_EQ(sizing.highDpi, c.highDpi) << "S = " << c.dpiSum;
    EXPECT_EQ(sizing.size.cx, c.width) << "S = " << c.dpiSum;
    EXPECT_EQ(sizing.size.cy, c.height) << "S = " << c.dpiSum;
  }
}

TEST(TextSlots, RectanglesOfTheSkinSizedClient) {
  // The row order is the slot number. The array takes its length from kTextSlotCount, so a slot
  // added without a row here is compared with an all-zero rectangle.
  const RECT expected[kTextSlotCount] = {
      {9, 307, 152, 324}, {168, 307, 227, 322}, {9, 190, 111, 203},
      {112, 190, 222, 203}, {112, 203, 222, 218}, {9, 203, 111, 218},
  };
  for (int slot = 0; slot < kTextSlotCount; ++slot) {
    const RECT r = TextSlotRect(slot, 227, 328);
    EXPECT_EQ(r.left, expected[slot].left) << "slot " << slot;
    EXPECT_EQ(r.top, expected[slot].top) << "slot " << slot;
    EXPECT_EQ(r.right, expected[slot].right) << "slot " << slot;
    EXPECT_EQ(r.bottom, expected[slot].bottom) << "slot " << slot;
  }
}

// One tick of the auto-play timer as the watch sees it.
struct HoldTick {
  bool buttonDown;
  bool autoPlayOn;
  POINT cursor;
  // Milliseconds in the manner of GetTickCount: 32 bits wide, so the value may wrap to 0 within a
  // sequence.
  DWORD now;
  // What Tick must return for this tick.
  bool stops;
};

void RunHold(const char* name, const std::vector<HoldTick>& ticks) {
  // One watch lives through the whole sequence, since the start time and hold point kept from
  // earlier ticks decide the later answers. Each call of RunHold begins with a fresh one.
  HoldToStopWatch watch;
  for (size_t i = 0; i < ticks.size(); ++i) {
    const HoldTick& t = ticks[i];
    EXPECT_EQ(watch.Tick(t.buttonDown, t.autoPlayOn, t.cursor, t.now), t.stops) << name << ", tick " << i;
  }
}

TEST(HoldToStop, Sequences) {
  const POINT here{500, 400};
  const POINT closeBy{510, 410};  // 14.1 px away
  const POINT farAway{520, 400};   // 20 px away
  const POINT atTheEdge{509, 412};  // exactly 15 px away
  const POINT justBeyond{511, 411};  // 15.6 px away
  // The first tick that finds the button down starts the hold (the cursor is
  // away from the start's hold point).
  RunHold("held still for 3000 ms", {{false, true, here, 1000, false},
                                     {true, true, here, 1300, false},
                                     {true, true, here, 4299, false},
                                     {true, true, here, 4300, true}});
  // The release at 2900 ends the first hold. The second one starts at 4000, so 5899 is only 1899
  // ms into it, although 3899 ms have passed since the first press.
  RunHold("released before 3000 ms", {{false, true, here, 0, false},
                                      {true, true, here, 2000, false},
                                      {false, true, here, 2900, false},
                                      {true, true, here, 4000, false},
                                      {true, true, here, 5899, false}});
  // The wobble changes neither the start time nor the result: the hold still runs from 100 and
  // stops at 3100, not 3000 ms after the wobble.
  RunHold("small wobble keeps the hold", {{false, true, here, 0, false},
                                          {true, true, here, 100, false},
                                          {true, true, closeBy, 1500, false},
                                          {true, true, here, 3099, false},
                                          {true, true, here, 3100, true}});
  // The limit is inclusive: 9 and 12 px give 81 + 144 = 225, which is 15 squared.
  RunHold("15 px exactly keeps the hold", {{false, true, here, 0, false},
                                          {true, true, here, 100, false},
                                          {true, true, atTheEdge, 1500, false},
                                          {true, true, here, 3100, true}});
  // 11 px each way gives 242, more than 225. The hold restarts at 1500 with the new position as
  // its point, so it stops at 4500 and no longer at 3100.
  RunHold("just beyond 15 px starts anew", {{false, true, here, 0, false},
                                            {true, true, here, 100, false},
                                            {true, true, justBeyond, 1500, false},
                                            {true, true, justBeyond, 4499, false},
                                            {true, true, justBeyond, 4500, true}});
  RunHold("moving away starts anew", {{false, true, here, 0, false},
                                      {true, true, here, 100, false},
                                      {true, true, farAway, 2000, false},
                                      {true, true, farAway, 4999, false},
                                      {true, true, farAway, 5000, true}});
  // The tick's step switched auto-play off: the hold must not count, or the
  // toggle that stops auto-play would switch it back on.
  RunHold("auto-play already off", {{false, true, here, 0, false},
                                    {true, true, here, 100, false},
                                    {true, false, here, 3500, false},
                                    {true, false, here, 9000, false}});
  // From 0xFFFFFF10 to the wrap are 240 ms and from there to 0xC00 another 3072, together 3312 ms.
  // Only an unsigned 32-bit difference gives this; comparing the two times directly would put the
  // later tick first.
  RunHold("tick count wraps", {{false, true, here, 0xFFFFFF00u, false},
                               {true, true, here, 0xFFFFFF10u, false},
                               {true, true, here, 0x00000C00u, true}});
}

// Part seconds are cut off, not rounded: 59999 ms is still 00:00:59. Hours do not roll over into
// days, and they take a third digit when they need it, as in 100:00:00.
TEST(ElapsedClock, Spans) {
  struct Case {
    std::uint64_t ms;
    const char* text;
  };
  const Case cases[] = {
      {0, "00:00:00"},
      {999, "00:00:00"},
      {59999, "00:00:59"},
      {60000, "00:01:00"},
      {3600000, "01:00:00"},
      {(23 * 3600 + 59 * 60 + 59) * 1000ull, "23:59:59"},
      {24 * 3600 * 1000ull, "24:00:00"},
      {(25 * 3600 + 3 * 60 + 1) * 1000ull, "25:03:01"},
      {100 * 3600 * 1000ull, "100:00:00"},
  };
  for (const Case& c : cases) EXPECT_STREQ(FormatElapsed(c.ms).c_str(), c.text) << c.ms << " ms";
}

}  // namespace
