/*
 * Turns folders of hand-named glyph pictures into shapes for the glyph table. CollectNamedDumps
 * goes through the sets, lists each folder in natural order, takes the character from the file
 * name and, if that is valid, the shape from the pixels. Both steps give their reason for a
 * refusal in a problem string, and a refused picture does not reach GlyphShapes::Keep. The listing
 * order carries through to Keep, so it decides which of two conflicting names stands.
 */
#include "NamedDumps.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "BmpPicture.h"
#include "GlyphReader.h"
#include "GlyphTable.h"


namespace {

constexpr int kLongestRun = 255;  // the table's limit on one run

// Each byte goes in as unsigned char, because std::tolower is undefined for the negative values a
// signed char can hold.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool EndsWithBmp(const std::string& name) {
  return name.size() > 4 && Lower(name.substr(name.size() - 4)) == ".bmp";
}

// Names compared case-insensitively, runs of digits by their value.
bool NaturalLess(const std::string& a, const std::string& b) {
  // Digit runs are compared as text without leading zeros, the shorter being the smaller, so long
  // numbers cannot overflow. T_2.bmp comes before T_10.bmp because "2" has one digit and "10" has
  // two.
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const unsigned char ca = a[i], cb = b[j];
    if (std::isdigit(ca) && std::isdigit(cb)) {
      size_t ei = i, ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
      // For a run of zeros alone find_first_not_of gives npos; the min turns that into the whole
      // length, so "0" and "00" both become empty and compare equal.
      na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
      nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = ei;
      j = ej;
      continue;
    }
    const int la = std::tolower(ca), lb = std::tolower(cb);
    if (la != lb) return la < lb;
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}

bool SameColour(const uint8_t* p, const uint8_t* q) { return p[0] == q[0] && p[1] == q[1] && p[2] == q[2]; }

}  // namespace

// The vector is static, so callers may keep pointers to its entries. Its order is also the order
// in which the sets are collected.
const std::vector<GlyphSetFolder>& GlyphSetFolders() {
  static const std::vector<GlyphSetFolder> folders = {
      {GlyphSetDigits, "digits", "0123456789"},
      {GlyphSetRanks, "ranks", "A23456789TJQK"},
      {GlyphSetSuits, "suits", "CDHS"},
  };
  return folders;
}

char CharacterOfDumpName(const std::string& fileName, const GlyphSetFolder& set, std::string* problem) {
  const std::string allowed = std::string("name it <character>.bmp or <character>_<anything>.bmp, the character one of ") +
                              set.characters;
  if (!EndsWithBmp(fileName)) {
    *problem = "not a .bmp picture";
    return '.';
  }
  const std::string stem = fileName.substr(0, fileName.size() - 4);
  // Tested before the first letter, so that an unnamed dump is reported as such and not as badly
  // named. The - 1 leaves out the prefix's terminating zero.
  if (Lower(stem).compare(0, sizeof kUnnamedDumpPrefix - 1, kUnnamedDumpPrefix) == 0) {
    *problem = "not named yet: " + allowed + " (or delete it to leave it out)";
    return '.';
  }
  const char ch = static_cast<char>(std::toupper(static_cast<unsigned char>(stem.empty() ? '.' : stem[0])));
  // The character must stand alone or be followed by an underscore: k_red.bmp gives K, while
  // 10.bmp is refused among the digits because '0' follows the '1'.
  if (stem.empty() || std::string(set.characters).find(ch) == std::string::npos ||
      (stem.size() > 1 && stem[1] != '_')) {
    *problem = "badly named: " + allowed;
    return '.';
  }
  return ch;
}

std::string ShapeOfGlyphPicture(const PixelImage& picture, std::string* problem) {
  const int w = picture.Width(), h = picture.Height();
  if (picture.IsEmpty()) {
    *problem = "not a picture that can be read";
    return std::string();
  }
  // Three pixels is the least width: an empty column at each side and one column of ink between
  // them.
  if (w < 3 || w > kLongestRun) {
    *problem = "not a cut glyph: " + std::to_string(w) + " pixels wide";
    return std::string();
  }
  const uint8_t* background = picture.Row(0);
  for (int y = 0; y < h; ++y)
    if (!SameColour(picture.Row(y), background) || !SameColour(picture.Row(y) + 3 * (w - 1), background)) {
      *problem = "not a cut glyph: ink in its first or last column";
      return std::string();
    }
  // The pixel bytes lie blue, green, red, while RGB takes red first.
  const COLORREF bg = RGB(background[2], background[1], background[0]);
  const InkRows ink = InkOf(picture.View(), bg);
  bool topInk = false, bottomInk = false;
  for (int x = 0; x < w; ++x) {
    topInk = topInk || ink.At(x, 0);
    bottomInk = bottomInk || ink.At(x, h - 1);
  }
  if (!topInk || !bottomInk) {
    *problem = "not a cut glyph: its first or last row holds no ink";
    return std::string();
  }
  return ShapeFromTemplateLine(TemplateTextOf(ink));
}

std::vector<std::string> PictureFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = ::FindFirstFileA((folder + "\\*").c_str(), &data);
  // A folder that does not exist gives an empty list, not an error, so a set may be left out
  // altogether.
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && EndsWithBmp(data.cFileName))
      names.push_back(data.cFileName);
  } while (::FindNextFileA(find, &data));
  ::FindClose(find);
  std::sort(names.begin(), names.end(), NaturalLess);
  return names;
}

void CollectNamedDumps(const std::string& dir, GlyphShapes* shapes, std::vector<std::string>* problems) {
  std::map<std::pair<int, std::string>, std::string> firstPicture;  // (set, shape) -> path
  for (const GlyphSetFolder& set : GlyphSetFolders()) {
    const std::string folder = dir + "\\" + set.folder;
    for (const std::string& name : PictureFilesIn(folder)) {
      const std::string path = folder + "\\" + name;
      std::string problem;
      const char ch = CharacterOfDumpName(name, set, &problem);
      std::string shape;
      if (ch != '.') shape = ShapeOfGlyphPicture(LoadBmpPicture(path), &problem);
      if (!shape.empty()) {
        // Keep returns false for a harmless repeat and for a conflict alike; a change in the count
        // tells the two apart.
        const int conflictsBefore = shapes->conflicts;
        shapes->Keep(set.set, shape, ch, path);
        // emplace leaves an existing entry as it is, so first names the earliest picture with this
        // shape, which may be the current one.
        const std::string& first = firstPicture.emplace(std::make_pair(set.set, shape), path).first->second;
        if (shapes->conflicts != conflictsBefore) problem = "the same glyph as " + first + ", named otherwise";
      }
      if (!problem.empty()) problems->push_back(path + ": " + problem);
    }
  }
}
