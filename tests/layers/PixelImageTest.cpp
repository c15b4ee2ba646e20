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

TEST(PixelImage, CropReadsBlackOffThePicture) {
  PixelImage image(3, 2);
  image.SetPixel(0, 0, RGB(9, 8, 7));
  image.SetPixel(2, 1, RGB(1, 2, 3));
  const PixelImage crop = image.Crop(-1, -1, 2, 1);
  ASSERT_EQ(crop.Width(), 4);
  ASSERT_EQ(crop.Height(), 3);
  EXPECT_EQ(crop.GetPixel(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(crop.GetPixel(1, 1), RGB(9, 8, 7));
  EXPECT_EQ(crop.GetPixel(3, 2), RGB(1, 2, 3));
  EXPECT_TRUE(image.Crop(2, 0, 1, 0).IsEmpty());
  EXPECT_EQ(image.Crop(5, 5, 6, 6).GetPixel(0, 0), RGB(0, 0, 0));
}

TEST(PixelImage, SavesABottomUpBmpThatGdiReadsBack) {
  PixelImage image(5, 3);  // odd width: rows are padded in the file
  image.SetPixel(0, 0, RGB(255, 0, 0));
  image.SetPixel(4, 2, RGB(0, 0, 255));
  const char* path = "pixel_image_test.bmp";
  ASSERT_TRUE(image.SaveBmp(path));
  gdi::Bitmap loaded(static_cast<HBITMAP>(
      ::LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
  ASSERT_TRUE(loaded);
  const PixelImage back = PixelImage::FromBitmap(loaded.Get());
  EXPECT_EQ(back.GetPixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(back.GetPixel(4, 2), RGB(0, 0, 255));
  EXPECT_EQ(back.GetPixel(2, 1), RGB(0, 0, 0));
  ::DeleteFileA(path);
  EXPECT_FALSE(PixelImage().SaveBmp(path));
}
