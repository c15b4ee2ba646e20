// A fixed alphabet of 144 symbols: 0-9 the digits, 10-35 'a'-'z', 36-61
// 'A'-'Z', 62-90 punctuation (the space among it), 91-143 characters of the
// upper half of Latin-1.
#pragma once

char IndexToSymbol(int index);  // '.' outside 0..143
int SymbolToIndex(char symbol);  // -1 outside the alphabet
