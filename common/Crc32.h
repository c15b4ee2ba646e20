// One-byte step of the CRC-32 (reflected, polynomial 0xEDB88320) as the image
// fingerprints use it: the running value is complemented after every byte,
// not once at the end, so a run over several bytes differs from the usual
// CRC-32 of them.
#pragma once

#include <cstdint>

class CCrc32Static {
 public:
  virtual ~CCrc32Static() = default;

  // crc := ~((crc >> 8) ^ Table[(crc ^ byte) & 0xFF]).
  static void UpdateByte(unsigned char byte, uint32_t& crc);

  static const uint32_t Table[256];
};
