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

namespace {

// A function in the manner of the image library's colour masks: it hands out
// a new bitmap, and deletes the source when it finds it in its out slot.
bool deletedTheSource = false;
bool HandOutCopy(HBITMAP source, HBITMAP* out) {
  const bool sourceAlive = ::GetObjectType(source) == OBJ_BITMAP;
  HBITMAP made = ::CreateBitmap(2, 2, 1, 32, nullptr);
  if (*out == source) {
    ::DeleteObject(source);
    deletedTheSource = true;
  }
  *out = made;
  return sourceAlive;
}

bool HandOutNothing(HBITMAP*) { return false; }

}  // namespace

TEST(GdiOwners, OutSlotHandsTheNewHandleToTheOwnerAfterTheCall) {
  const long before = gdi::LiveObjects();
  gdi::Bitmap picture(::CreateBitmap(2, 2, 1, 32, nullptr));
  const HBITMAP first = picture.Get();

  // The same owner in and out: the input lives through the call and is
  // released once, by the owner, afterwards.
  deletedTheSource = false;
  EXPECT_TRUE(HandOutCopy(picture.Get(), gdi::Out(picture)));
  EXPECT_FALSE(deletedTheSource);
  EXPECT_NE(picture.Get(), first);
  EXPECT_EQ(::GetObjectType(picture.Get()), static_cast<DWORD>(OBJ_BITMAP));
  EXPECT_EQ(gdi::LiveObjects(), before + 1);

  // Another owner out: the input stays the first owner's.
  gdi::Bitmap copy;
  EXPECT_TRUE(HandOutCopy(picture.Get(), gdi::Out(copy)));
  EXPECT_TRUE(copy);
  EXPECT_EQ(::GetObjectType(picture.Get()), static_cast<DWORD>(OBJ_BITMAP));
  EXPECT_EQ(gdi::LiveObjects(), before + 2);

  // Nothing handed out: the owner holds nothing either.
  EXPECT_FALSE(HandOutNothing(gdi::Out(copy)));
  EXPECT_FALSE(copy);
  EXPECT_EQ(gdi::LiveObjects(), before + 1);
}
