#include "GdiOwners.h"
#include "PixelImage.h"

#include <gtest/gtest.h>

TEST(PixelImage, StrideIsPaddedToFourBytes) {
  EXPECT_EQ(PixelImage::StrideFor(1), 4);
  EXPECT_EQ(PixelImage::StrideFor(4), 12);
  EXPECT_EQ(PixelImage::StrideFor(5), 16);
  PixelImage image(5, 3);
  EXPECT_EQ(image.Stride(), 16);
}

TEST(PixelImage, RoundTripsThroughADibSectionTopDown) {
  PixelImage image(7, 5);
  image.SetPixel(0, 0, RGB(10, 20, 30));
  image.SetPixel(6, 4, RGB(200, 100, 50));
  image.SetPixel(9, 9, RGB(1, 1, 1));  // outside: ignored
  gdi::Bitmap bitmap(image.MakeBitmap());
  ASSERT_TRUE(bitmap);
  const PixelImage back = PixelImage::FromBitmap(bitmap.Get());
  ASSERT_EQ(back.Width(), 7);
  ASSERT_EQ(back.Height(), 5);
  EXPECT_EQ(back.GetPixel(0, 0), RGB(10, 20, 30));
  EXPECT_EQ(back.GetPixel(6, 4), RGB(200, 100, 50));
  EXPECT_EQ(back.Row(0)[0], 30);  // blue first
  EXPECT_EQ(back.GetPixel(-1, 0), RGB(0, 0, 0));
}

TEST(PixelImage, NullBitmapIsEmpty) {
  EXPECT_TRUE(PixelImage::FromBitmap(nullptr).IsEmpty());
  EXPECT_EQ(PixelImage().MakeBitmap(), nullptr);
}

TEST(PixelImage, ReadsAScreenCompatibleBitmap) {
  gdi::WindowDc screen(nullptr);
  gdi::Bitmap bitmap(::CreateCompatibleBitmap(screen.Get(), 4, 4));
  gdi::MemoryDc dc(::CreateCompatibleDC(screen.Get()));
  {
    gdi::SelectGuard select(dc.Get(), bitmap.Get());
    ::SetPixel(dc.Get(), 2, 1, RGB(91, 160, 253));
  }
  const PixelImage image = PixelImage::FromBitmap(bitmap.Get());
  EXPECT_EQ(image.GetPixel(2, 1), RGB(91, 160, 253));
}
