/*
 * Writes pixel pictures as uncompressed BMP files and copies rectangles out of them. The two
 * functions are independent and leave the source picture unchanged.
 */
#include "BmpFile.h"

#include <cstdio>
#include <cstring>
#include <vector>

bool WriteBmpFile(const std::string& path, const PixelImage& picture) {
  if (picture.IsEmpty()) return false;
  const int stride = PixelImage::StrideFor(picture.Width());
  const unsigned imageSize = static_cast<unsigned>(stride) * picture.Height();
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  file.bfType = 0x4D42;
  // The pixels follow the two headers directly: 14 + 40 bytes puts them at offset 54.
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + imageSize;
  info.biSize = sizeof info;
  info.biWidth = picture.Width();
  info.biHeight = picture.Height();  // bottom-up, the common form
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  info.biSizeImage = imageSize;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(&file, sizeof file, 1, f) == 1 && std::fwrite(&info, sizeof info, 1, f) == 1;
  // A positive biHeight means the bottom row comes first, so the rows go out in reverse.
  for (int y = picture.Height() - 1; ok && y >= 0; --y)
    ok = std::fwrite(picture.Row(y), 1, stride, f) == static_cast<size_t>(stride);
  // fclose stands first so that the file is closed after a failed write too, and an error while
  // flushing counts.
  return std::fclose(f) == 0 && ok;
}

PixelImage CropPicture(const PixelImage& picture, int left, int top, int right, int bottom) {
  if (right < left || bottom < top) return PixelImage();
  // Both edges belong to the rectangle: 2 to 4 is 3 pixels wide.
  PixelImage out(right - left + 1, bottom - top + 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (picture.Contains(x, y)) out.SetPixel(x - left, y - top, picture.GetPixel(x, y));
  return out;
}
