// Glyph pictures in folders, one folder per glyph set, named by hand after
// the character they show: how glyphs of the real game become a table.
//
//   <dir>\digits\   0-9
//   <dir>\ranks\    A 2 3 4 5 6 7 8 9 T J Q K   (T: the 0 of "10")
//   <dir>\suits\    C D H S
//
// A picture is named <character>.bmp or <character>_<anything>.bmp (case does
// not matter), e.g. K.bmp, K_red.bmp, T_2.bmp. Pictures of one character
// enter the table in the order of their names (numbers in names compared as
// numbers); on equal scores the earlier wins. Pictures still called
// new_lett_<n>.bmp are not named yet. Any other file in the folders (the
// dump's .txt lines) is passed over.
#pragma once

#include <string>
#include <vector>

#include "GlyphTableWriter.h"
#include "PixelImage.h"

struct GlyphSetFolder {
  int set;
  const char* folder;      // below the dump folder
  const char* characters;  // the names allowed
};
const std::vector<GlyphSetFolder>& GlyphSetFolders();

// Prefix of the recogniser's dump files, for pictures not named yet.
constexpr char kUnnamedDumpPrefix[] = "new_lett_";

// The character a picture's file name gives in the set, or '.' with the
// reason in *problem.
char CharacterOfDumpName(const std::string& fileName, const GlyphSetFolder& set, std::string* problem);

// The glyph's rows in the table's format ("runs,0,...,0,"), read from a dump
// picture: its top-left pixel is background (a cut glyph has an empty column
// at each side), every other colour is ink. Empty, with the reason in
// *problem, for a picture that is no cut glyph.
std::string ShapeOfGlyphPicture(const PixelImage& picture, std::string* problem);

// The .bmp file names of a folder, in the order described above.
std::vector<std::string> PictureFilesIn(const std::string& folder);

// Adds every named picture under dir to shapes; every picture that is not
// named, badly named, unreadable or in conflict gives one line in *problems.
void CollectNamedDumps(const std::string& dir, GlyphShapes* shapes, std::vector<std::string>* problems);
