/*
 * Maps indices to symbols and back through consecutive ranges; both directions repeat the same
 * offsets, so they must change together.
 */
#include "SymbolAlphabet.h"

#include <cstring>

namespace {

// 10 digits, 26 + 26 letters, 29 punctuation characters, then 0xC0-0xF4.
constexpr char kPunctuation[] = " !#$%&'()*+,-/:;<=>?@[]^_{|}~";
static_assert(sizeof(kPunctuation) - 1 == 29, "29 punctuation characters");
constexpr int kLatin1First = 0xC0;
constexpr int kSymbolCount = 144;

}  // namespace

char IndexToSymbol(int index) {
  // '.' is not in the alphabet, so SymbolToIndex turns this answer into -1.
  if (index < 0 || index >= kSymbolCount) return '.';
  if (index < 10) return static_cast<char>('0' + index);
  if (index < 36) return static_cast<char>('a' + index - 10);
  if (index < 62) return static_cast<char>('A' + index - 36);
  if (index < 91) return kPunctuation[index - 62];
  return static_cast<char>(kLatin1First + index - 91);
}

int SymbolToIndex(char symbol) {
  // Where char is signed, 0xC0 would otherwise be negative and miss the Latin-1 range.
  const int c = static_cast<unsigned char>(symbol);
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 36;
  // strchr also finds the terminating zero, which would give 29 + 62 = 91, the index of 0xC0.
  if (c != 0) {
    if (const char* found = std::strchr(kPunctuation, c)) return static_cast<int>(found - kPunctuation) + 62;
  }
  if (c >= kLatin1First && c < kLatin1First + 53) return c - kLatin1First + 91;
  return -1;
}
