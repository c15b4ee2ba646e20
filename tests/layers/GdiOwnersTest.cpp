#include "GdiOwners.h"

#include <gtest/gtest.h>

#include <utility>

TEST(GdiOwners, CountLiveHandlesAndReleaseOnce) {
  const long before = gdi::LiveObjects();
  {
    gdi::Pen pen(::CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
    gdi::MemoryDc dc(::CreateCompatibleDC(nullptr));
    EXPECT_EQ(gdi::LiveObjects(), before + 2);
    gdi::Pen moved(std::move(pen));
    EXPECT_FALSE(pen);
    EXPECT_TRUE(moved);
    EXPECT_EQ(gdi::LiveObjects(), before + 2);
    HPEN raw = moved.Release();
    EXPECT_EQ(gdi::LiveObjects(), before + 1);
    ::DeleteObject(raw);
  }
  EXPECT_EQ(gdi::LiveObjects(), before);
}
