/*
 * Checks PixelImage and PixelView against GDI itself: pictures go out as DIB sections or a BMP
 * file and come back through FromBitmap or Decode. The tests fix the memory layout (top row first,
 * blue byte first, padded rows), the inclusive crop bounds, and the indexed mark that follows a
 * picture through views and crops. Pixels outside a picture read as black.
 */
#include "GdiOwners.h"
#include "PixelImage.h"

#include <gtest/gtest.h>

// A row takes three bytes a pixel, rounded up to a multiple of four: width 1 needs 3 and gets 4,
// width 4 needs exactly 12, width 5 needs 15 and gets 16.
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
  // Marking opposite corners in different colours exposes a flipped row order or a wrong stride.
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
  // The bitmap is made from the screen's DC because a new memory DC holds a monochrome bitmap, and
  // one compatible with that would lose the colour.
  gdi::Bitmap bitmap(::CreateCompatibleBitmap(screen.Get(), 4, 4));
  gdi::MemoryDc dc(::CreateCompatibleDC(screen.Get()));
  {
    // The inner scope ends the selection before FromBitmap reads the bitmap; GDI's GetDIBits
    // requires a bitmap that is not selected into a DC.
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
  // Right and bottom are inclusive: columns -1 to 2 make 4 and rows -1 to 1 make 3. Source pixel
  // (0, 0) therefore lands at (1, 1), and (2, 1) at (3, 2).
  const PixelImage crop = image.Crop(-1, -1, 2, 1);
  ASSERT_EQ(crop.Width(), 4);
  ASSERT_EQ(crop.Height(), 3);
  EXPECT_EQ(crop.GetPixel(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(crop.GetPixel(1, 1), RGB(9, 8, 7));
  EXPECT_EQ(crop.GetPixel(3, 2), RGB(1, 2, 3));
  // Right is one less than left, so the width is 0 and the result is empty. The rectangle in the
  // next check lies wholly outside the picture but is well formed, so it gives black pixels.
  EXPECT_TRUE(image.Crop(2, 0, 1, 0).IsEmpty());
  EXPECT_EQ(image.Crop(5, 5, 6, 6).GetPixel(0, 0), RGB(0, 0, 0));
}

TEST(PixelImage, SavesABottomUpBmpThatGdiReadsBack) {
  PixelImage image(5, 3);  // odd width: rows are padded in the file
  // Pure red and pure blue in opposite corners show up both swapped channels and rows stored in
  // the wrong order.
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

TEST(PixelImage, ViewSharesThePixelsAndReadsZeroSlackPastTheLastRow) {
  PixelImage image(5, 2);
  image.SetPixel(4, 1, RGB(7, 8, 9));
  const PixelView view = image.View();
  ASSERT_FALSE(view.Empty());
  EXPECT_EQ(view.bits, image.Bits());
  EXPECT_EQ(view.width, 5);
  EXPECT_EQ(view.height, 2);
  EXPECT_EQ(view.stride, image.Stride());
  EXPECT_FALSE(view.indexed);
  EXPECT_EQ(view.At(4, 1)[2], 7);  // red last
  // The inner loops read up to 16 bytes past the last pixel of the last row.
  const uint8_t* last = view.At(4, 1) + 3;
  // Five pixels fill 15 bytes of a 16-byte stride, so byte 0 here is the row's padding and bytes 1
  // to 15 lie beyond the last row.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(last[i], 0) << i;
  EXPECT_TRUE(PixelImage().View().Empty());
}

TEST(PixelImage, ResetToNothingForgetsTheIndexedMark) {
  PixelImage image;
  image.Reset(3, 3, true);
  EXPECT_TRUE(image.IsIndexed());
  EXPECT_TRUE(image.View().indexed);
  image.Reset(0, 3, true);
  EXPECT_TRUE(image.IsEmpty());
  EXPECT_FALSE(image.IsIndexed());
}

TEST(PixelImage, DecodeMarksPaletteBitmapsIndexed) {
  // BITMAPINFO declares room for one colour, but a 1-bit bitmap has two, so the header is followed
  // by a table of its own size.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
  } info{};
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = 4;
  // A negative height makes the section top-down, so the first byte of bits belongs to the top
  // row.
  info.header.biHeight = -2;
  info.header.biPlanes = 1;
  info.header.biBitCount = 1;
  info.header.biCompression = BI_RGB;
  // RGBQUAD lists blue, green, red, so this is RGB(10, 20, 30).
  info.colours[1] = RGBQUAD{30, 20, 10, 0};
  void* bits = nullptr;
  gdi::Bitmap palette(::CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info),
                                         DIB_RGB_COLORS, &bits, nullptr, 0));
  ASSERT_TRUE(palette);
  ASSERT_NE(bits, nullptr);
  // The highest bit is the leftmost pixel: 0x80 selects colour 1 for pixel 0 and colour 0, black,
  // for the rest.
  static_cast<uint8_t*>(bits)[0] = 0x80;  // top-left pixel uses colour 1
  ::GdiFlush();
  PixelImage image;
  image.Decode(palette.Get());
  ASSERT_EQ(image.Width(), 4);
  EXPECT_TRUE(image.IsIndexed());
  EXPECT_EQ(image.GetPixel(0, 0), RGB(10, 20, 30));
  EXPECT_EQ(image.GetPixel(1, 0), RGB(0, 0, 0));

  PixelImage colour(2, 2);
  gdi::Bitmap full(colour.MakeBitmap());
  // Decoding into the same image shows that the mark from the palette bitmap is cleared.
  image.Decode(full.Get());
  EXPECT_FALSE(image.IsIndexed());
  image.Decode(nullptr);
  EXPECT_TRUE(image.IsEmpty());
}

TEST(PixelImage, CropFromAViewKeepsItsMarkAndRefusesHugeOrInvertedRectangles) {
  PixelImage source;
  source.Reset(4, 3, true);
  source.SetPixel(3, 2, RGB(1, 2, 3));
  PixelView inner = source.View();
  // The view covers source columns 1 to 3 and rows 1 to 2, so source pixel (3, 2) is (2, 1) in the
  // view. Cropping from column 1 moves it to (1, 1).
  inner.bits = inner.At(1, 1);  // a view into the picture, with its stride
  inner.width = 3;
  inner.height = 2;
  PixelImage crop;
  crop.CropFrom(inner, 1, 0, 3, 1);
  ASSERT_EQ(crop.Width(), 3);
  ASSERT_EQ(crop.Height(), 2);
  EXPECT_TRUE(crop.IsIndexed());
  EXPECT_EQ(crop.GetPixel(1, 1), RGB(1, 2, 3));
  EXPECT_EQ(crop.GetPixel(2, 1), RGB(0, 0, 0));  // off the view
  // The inclusive right edge makes this 32769 pixels wide, which is refused.
  crop.CropFrom(inner, 0, 0, 1 << 15, 0);
  EXPECT_TRUE(crop.IsEmpty());
  // In 32-bit arithmetic the width, -0x7FFFFFFF - 0x7FFFFFFF + 1, would wrap to 3 and look valid;
  // the inverted rectangle must still be refused.
  crop.CropFrom(inner, 0x7FFFFFFF, 0, -0x7FFFFFFF, 0);
  EXPECT_TRUE(crop.IsEmpty());
  // An empty view is not refused: the rectangle sets the size, 2 by 2, and the pixels are black.
  crop.CropFrom(PixelView(), 0, 0, 1, 1);
  EXPECT_EQ(crop.Width(), 2);
  EXPECT_EQ(crop.GetPixel(1, 1), RGB(0, 0, 0));
}

TEST(PixelImage, BitmapOfAViewIntoALargerPictureHasOnlyItsPixels) {
  PixelImage source(6, 4);
  source.SetPixel(2, 1, RGB(40, 50, 60));
  source.SetPixel(4, 1, RGB(99, 99, 99));  // right of the view
  PixelView inner = source.View();
  // The view keeps the source's stride of 20 bytes, while a bitmap two pixels wide has rows of 8,
  // so the rows cannot be copied as one block.
  inner.bits = inner.At(2, 1);
  inner.width = 2;
  inner.height = 2;
  gdi::Bitmap bitmap(MakeBitmapFromView(inner));
  ASSERT_TRUE(bitmap);
  const PixelImage back = PixelImage::FromBitmap(bitmap.Get());
  ASSERT_EQ(back.Width(), 2);
  ASSERT_EQ(back.Height(), 2);
  EXPECT_EQ(back.GetPixel(0, 0), RGB(40, 50, 60));
  EXPECT_EQ(back.GetPixel(1, 0), RGB(0, 0, 0));
  EXPECT_EQ(MakeBitmapFromView(PixelView()), nullptr);
}
