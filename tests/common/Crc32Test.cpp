#include <gtest/gtest.h>

#include "Crc32.h"

namespace {
constexpr uint32_t kReflectedPolynomial = 0xEDB88320u;

// Entry i of the reflected table: eight rounds of "shift right by one, XOR the
// polynomial when a 1 was shifted out".
uint32_t TableEntryOf(uint32_t i) {
  uint32_t value = i;
  for (int round = 0; round < 8; ++round) value = (value & 1u) ? (value >> 1) ^ kReflectedPolynomial : value >> 1;
  return value;
}
}  // namespace

TEST(Crc32Step, EveryTableEntryFollowsThePolynomial) {
  for (uint32_t i = 0; i < 256; ++i) {
    EXPECT_EQ(CCrc32Static::Table[i], TableEntryOf(i)) << "entry " << i;
  }
}

TEST(Crc32Step, ComplementsAfterEveryByte) {
  EXPECT_EQ(CCrc32Static::Table[0], 0x00000000u);
  EXPECT_EQ(CCrc32Static::Table[1], 0x77073096u);
  EXPECT_EQ(CCrc32Static::Table[128], 0xEDB88320u);
  EXPECT_EQ(CCrc32Static::Table[255], 0x2D02EF8Du);

  uint32_t crc = 0xFFFFFFFFu;
  CCrc32Static::UpdateByte('a', crc);
  EXPECT_EQ(crc, 0xE8B7BE43u);  // the usual CRC-32 of "a" as well
  CCrc32Static::UpdateByte('b', crc);
  EXPECT_EQ(crc, 0xB37E581Fu);
  CCrc32Static::UpdateByte('c', crc);
  EXPECT_EQ(crc, 0xA6FFBCB0u);  // the usual CRC-32 of "abc" is 0x352441C2
}
