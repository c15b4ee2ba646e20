/*
 * Checks the range, the repeating pattern and the bad-input notice of GetRandom. The fixture swaps
 * in a recorder for the notice function, and the recorder appends to a list shared by the tests,
 * which is emptied before each one. The pattern test depends on the wall clock and on how many
 * calls came before it, so it retries and accepts either starting parity.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Random.h"

namespace {

std::vector<std::string> notices;
void RecordNotice(const char* text, const char* caption) {
  notices.push_back(std::string(caption) + ": " + text);
}

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    notices.clear();
    // The function being replaced is kept so that TearDown can put it back and the recorder does
    // not stay installed after the test.
    previous_ = SetRandomNotice(RecordNotice);
  }
  void TearDown() override { SetRandomNotice(previous_); }

 private:
  RandomNoticeFunction previous_ = nullptr;
};

}  // namespace

TEST_F(RandomTest, StaysInRange) {
  for (int n : {1, 2, 7, 30000}) {
    for (int i = 0; i < 50; ++i) {
      const int value = GetRandom(n);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, n);
    }
  }
  EXPECT_TRUE(notices.empty());
}

TEST_F(RandomTest, EveryOtherCallMirrorsTheDrawnValue) {
  // Three calls within one second draw the same r: one parity returns r, the
  // other 999 - r. Retried when the clock's second turns in between.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const time_t clockSecond = std::time(nullptr);
    const int first = GetRandom(1000);
    const int secondValue = GetRandom(1000);
    const int third = GetRandom(1000);
    // Draws from different seconds may come from different seeds and cannot be compared, so the
    // attempt is dropped.
    if (std::time(nullptr) != clockSecond) continue;
    // Seeding with the captured second reproduces the r that the three calls should have drawn.
    std::srand(static_cast<unsigned>(clockSecond));
    const int r = std::rand() % 1000;
    EXPECT_TRUE(first == r || first == 999 - r) << first << " vs r " << r;
    // One of the pair is r and the other 999 - r: with r = 120 they are 120 and 879, in either
    // order.
    EXPECT_EQ(first + secondValue, 999);
    EXPECT_EQ(third, first);
    // The next call continues the alternation.
    if (std::time(nullptr) == clockSecond) {
      // The fourth call has the parity of the second, so it must repeat that value.
      EXPECT_EQ(GetRandom(1000), secondValue);
    }
    return;
  }
  FAIL() << "the clock's second kept turning";
}

TEST_F(RandomTest, BadRangesRaiseTheNotice) {
  struct Case {
    int n;
    bool notice;
  };
  const Case cases[] = {{30000, false}, {30001, true}, {100000, true}, {0, true}, {-5, true}};
  for (const Case& c : cases) {
    // Some cases add a notice, so the list is emptied each time to count only the current call.
    notices.clear();
    const int value = GetRandom(c.n);
    EXPECT_EQ(notices.size(), c.notice ? 1u : 0u) << c.n;
    // The size check above does not stop the test on failure, so the list is tested before its
    // first entry is read.
    if (c.notice && !notices.empty()) {
      EXPECT_EQ(notices[0], "bad random: invalid random input");
    }
    if (c.n > 0) {
      EXPECT_GE(value, 0);
      // A range above 32768 cannot be filled, since the Microsoft runtime's rand() yields at most
      // 32767.
      EXPECT_LT(value, c.n > 32768 ? 32768 : c.n);
    } else {
      EXPECT_EQ(value, 0);
    }
  }
}
