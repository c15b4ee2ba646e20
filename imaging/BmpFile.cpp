/*
 * Writes top-down pixels as a BMP file: a 54-byte header, then the rows from last to first through
 * one padded buffer.
 */
#include "BmpFile.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Lowest byte first, whatever the machine's own order: 54 in 4 bytes becomes 54, 0, 0, 0.
void PutLittleEndian(uint8_t* at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool WriteBmp24(const char* path, const uint8_t* topRow, int width, int height, int rowBytes) {
  if (!path || !*path || !topRow || width <= 0 || height <= 0) return false;
  // BMP rows fill a multiple of 4 bytes: width 5 has 15 pixel bytes, and (15 + 3) & ~3 gives 16.
  const uint32_t stride = (3u * static_cast<uint32_t>(width) + 3u) & ~3u;
  const uint32_t imageBytes = stride * static_cast<uint32_t>(height);
  // Fields not set below stay 0, among them the compression, where 0 means none.
  uint8_t header[54] = {'B', 'M'};
  PutLittleEndian(header + 2, 54 + imageBytes, 4);
  PutLittleEndian(header + 10, 54, 4);
  PutLittleEndian(header + 14, 40, 4);
  PutLittleEndian(header + 18, static_cast<uint32_t>(width), 4);
  PutLittleEndian(header + 22, static_cast<uint32_t>(height), 4);  // positive: bottom-up
  PutLittleEndian(header + 26, 1, 2);
  PutLittleEndian(header + 28, 24, 2);
  PutLittleEndian(header + 34, imageBytes, 4);

  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "wb"));
  if (!file) return false;
  if (std::fwrite(header, 1, sizeof(header), file.get()) != sizeof(header)) return false;
  std::vector<uint8_t> row(stride, 0);  // padding bytes stay zero
  for (int y = height - 1; y >= 0; --y) {
    std::memcpy(row.data(), topRow + static_cast<ptrdiff_t>(y) * rowBytes, 3u * static_cast<size_t>(width));
    if (std::fwrite(row.data(), 1, stride, file.get()) != stride) return false;
  }
  // fwrite may only have filled the buffer, so a full disk can first show here.
  return std::fflush(file.get()) == 0;
}
