/*
 * Writes a PixelImage to disk as two headers followed by the pixel rows, and returns false for an
 * empty image, a file that cannot be opened or a short write.
 */
#include "BmpFile.h"

#include <cstdio>
#include <memory>

bool WriteBmpFile(const PixelImage& image, const std::string& path) {
  if (image.IsEmpty()) return false;
  // BMP rows are padded to four bytes, so Stride() must include that padding: 321 pixels take 963
  // bytes, stored as 964.
  const DWORD pixelBytes = static_cast<DWORD>(image.Stride()) * static_cast<DWORD>(image.Height());
  BITMAPFILEHEADER fileHeader{};
  fileHeader.bfType = 0x4D42;  // "BM"
  fileHeader.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  fileHeader.bfSize = fileHeader.bfOffBits + pixelBytes;
  BITMAPINFOHEADER infoHeader{};
  infoHeader.biSize = sizeof(infoHeader);
  infoHeader.biWidth = image.Width();
  infoHeader.biHeight = image.Height();  // positive: rows stored bottom-up
  infoHeader.biPlanes = 1;
  infoHeader.biBitCount = 24;
  infoHeader.biCompression = BI_RGB;
  infoHeader.biSizeImage = pixelBytes;

  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  bool ok = std::fwrite(&fileHeader, sizeof(fileHeader), 1, file.get()) == 1 &&
            std::fwrite(&infoHeader, sizeof(infoHeader), 1, file.get()) == 1;
  // Row 0 is written last, matching the positive biHeight.
  for (int y = image.Height() - 1; ok && y >= 0; --y)
    ok = std::fwrite(image.Row(y), static_cast<size_t>(image.Stride()), 1, file.get()) == 1;
  return ok;
}
