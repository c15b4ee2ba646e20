// Dump mode: unknown glyphs are saved once each into the chosen folder, with
// their template line in the table's own format.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GlyphTable.h"
#include "TestPictures.h"
#include "TextRecog.h"

using namespace testpics;

namespace {

constexpr COLORREF kDark = RGB(17, 19, 31);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Files left by an earlier run would upset the counts of dumped glyphs, so they are deleted.
// Subfolders, and the "." and ".." entries, are skipped.
std::string EmptyTempFolder(const char* name) {
  char base[MAX_PATH + 1] = {};
  ::GetTempPathA(MAX_PATH, base);
  const std::string folder = std::string(base) + name + "\\";
  ::CreateDirectoryA(folder.c_str(), nullptr);
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        ::DeleteFileA((folder + found.cFileName).c_str());
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
  }
  return folder;
}

std::vector<std::string> Files(const std::string& folder, const char* pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = ::FindFirstFileA((folder + pattern).c_str(), &found);
  // No matching file gives an empty list, so callers can check the count alone.
  if (search == INVALID_HANDLE_VALUE) return names;
  do names.push_back(found.cFileName);
  while (::FindNextFileA(search, &found));
  ::FindClose(search);
  return names;
}

std::string Line(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

std::string AsText(const std::vector<int>& values) {
  std::string text;
  for (int v : values) text += "," + std::to_string(v);
  return text;
}

// The text must begin with a comma, as AsText writes it: ",1,2" gives 1 and 2. An empty text makes
// substr throw, and a missing comma would lose the first character.
std::vector<int> Values(const std::string& text) {
  std::vector<int> values;
  std::stringstream in(text.substr(1));
  std::string item;
  while (std::getline(in, item, ',')) values.push_back(std::stoi(item));
  return values;
}

}  // namespace

TEST(GlyphDump, TemplateTextInTheTablesFormat) {
  PixelImage glyph = Filled(4, 2, kWhite);
  glyph.SetPixel(1, 0, kDark);
  glyph.SetPixel(2, 0, kDark);
  const gdi::Bitmap bitmap = ToBitmap(glyph);
  // The numbers are run lengths along each row, starting with background, and a 0 closes the row.
  // The first row is 1 white, 2 dark, 1 white; the second is 4 white. The final -1 stands where
  // the character code belongs.
  EXPECT_EQ(",1,2,1,0,4,0,-1", GlyphTemplateText(bitmap.Get(), kWhite));
  EXPECT_EQ("", GlyphTemplateText(nullptr, kWhite));
}

TEST(GlyphDump, UnknownGlyphsGoToTheChosenFolderOnce) {
  const std::string folder = EmptyTempFolder("vz_glyph_dump");
  SetGlyphDumpFolder(folder);
  EXPECT_EQ(folder, GlyphDumpFolder());
  std::vector<int> table = BuildTable({}, {{ShapeOf('A'), 'A'}}, {});
  UseGlyphTable(table.data(), static_cast<int>(table.size()));

  PixelImage picture = Filled(20, 12, kWhite);
  DrawShape(picture, ShapeOf('A'), 2, 3, kDark);
  DrawShape(picture, ShapeOf('K'), 9, 3, kDark);
  CaptureScope scope(picture);
  TextRecog reader;
  reader.Setup(GameWindow(), 0, 0, GlyphSetRanks);
  auto read = [&](bool dump) {
    return reader.ReadText(0, 0, 19, 11, kDark, kWhite, dump, 75, 1, true, false, true);
  };
  // The table holds only A, so the K comes out as ".".
  EXPECT_EQ(CString("A."), read(true));
  const std::vector<std::string> texts = Files(folder, "new_lett_*.txt");
  ASSERT_EQ(1u, texts.size());
  const std::string name = texts[0].substr(0, texts[0].size() - 4);
  EXPECT_EQ(1u, Files(folder, (name + ".bmp").c_str()).size());
  // The line is the K's template, closed by -1 for its code.
  const std::string line = Line(folder + texts[0]);
  EXPECT_EQ(AsText(TemplateValues(ShapeOf('K'), '1')), line);
  const gdi::Bitmap file(static_cast<HBITMAP>(
      ::LoadImageA(nullptr, (folder + name + ".bmp").c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
  const PixelImage saved = PixelImage::FromBitmap(file.Get());
  EXPECT_EQ(7, saved.Width());
  EXPECT_EQ(7, saved.Height());

  // The same glyph again is not dumped a second time.
  EXPECT_EQ(CString("A."), read(true));
  EXPECT_EQ(1u, Files(folder, "new_lett_*.txt").size());

  // With its code in place the line is a template the table takes.
  std::vector<int> values = Values(line);
  values.back() = GlyphCharToCode('K');
  // The new template goes in before the table's last five values, which must stay at the end.
  // Inserting may move the vector's memory and changes its size, so UseGlyphTable has to be called
  // again before the next read.
  table.insert(table.begin() + static_cast<long>(table.size()) - 5, values.begin(), values.end());
  ASSERT_TRUE(CheckGlyphTable(table.data(), static_cast<int>(table.size())));
  UseGlyphTable(table.data(), static_cast<int>(table.size()));
  EXPECT_EQ(CString("AK"), read(true));

  // The table is a local vector, so it is taken out of use before the test returns.
  UseGlyphTable(nullptr, 0);
  SetGlyphDumpFolder("");
}

TEST(GlyphDump, DefaultFolderIsBesideTheProgram) {
  SetGlyphDumpFolder("");
  char path[MAX_PATH + 1] = {};
  ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string program(path);
  const size_t lastR = program.rfind('R');
  const std::string expected =
      (lastR == std::string::npos ? std::string() : program.substr(0, lastR)) + "unknown\\";
  EXPECT_EQ(expected, GlyphDumpFolder());
}
