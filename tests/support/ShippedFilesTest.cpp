// The files shipped beside the program: the start sound is a small, short
// PCM WAV file that any player reads.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "ModulePath.h"

namespace {

// Copies the bytes, as the offset need not be aligned. The result is right on a little-endian
// machine, and the caller must make sure that four bytes exist at this place.
uint32_t Le32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}
uint16_t Le16(const std::string& bytes, size_t at) {
  uint16_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

TEST(ShippedFiles, TheStartSoundIsAShortPcmWaveBesideTheProgram) {
  std::ifstream file(PathBesideProgram("Quillon.wav"), std::ios::binary);
  ASSERT_TRUE(file.good()) << "Quillon.wav is copied beside the exe";
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
  const size_t kHeader = 44;
  ASSERT_GE(bytes.size(), kHeader);
  EXPECT_EQ(bytes.compare(0, 4, "RIFF"), 0);
  EXPECT_EQ(bytes.compare(8, 8, "WAVEfmt "), 0);
  // The RIFF size leaves out the first 8 bytes, the tag and the size itself.
  EXPECT_EQ(Le32(bytes, 4), bytes.size() - 8) << "RIFF size";
  EXPECT_EQ(Le16(bytes, 20), 1) << "PCM";
  EXPECT_EQ(Le16(bytes, 22), 1) << "mono";
  EXPECT_EQ(Le32(bytes, 24), 22050u);
  EXPECT_EQ(Le16(bytes, 34), 16) << "bits per sample";
  EXPECT_EQ(bytes.compare(36, 4, "data"), 0);
  const uint32_t dataBytes = Le32(bytes, 40);
  EXPECT_EQ(dataBytes, bytes.size() - kHeader);
  // A mono sample takes two bytes, so 22050 data bytes last 0.5 seconds.
  const double seconds = dataBytes / 2.0 / 22050.0;
  EXPECT_GT(seconds, 0.2);
  EXPECT_LT(seconds, 1.0) << "a start sound is short";

  // Audible, not clipped, and silent at the end (no click when it stops).
  int loudest = 0;
  // The bound skips an odd last byte. Samples are signed; widening to int before abs lets -32768
  // become 32768.
  for (size_t at = kHeader; at + 1 < bytes.size(); at += 2)
    loudest = std::max(loudest, std::abs(static_cast<int>(static_cast<int16_t>(Le16(bytes, at)))));
  EXPECT_GT(loudest, 8000);
  EXPECT_LT(loudest, 32767);
  EXPECT_EQ(static_cast<int16_t>(Le16(bytes, bytes.size() - 2)), 0);
}

}  // namespace
