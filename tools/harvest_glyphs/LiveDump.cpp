/*
 * Saves glyph pictures from the card table shown in a live window. DumpLiveWindow finds the window
 * by title, locates the table, reads the board and then reads each card's rank and suit again with
 * dumping on. The pictures land in a temporary run folder, from which MergeNewShapes copies the
 * new shapes to the user's folder. The glyph table and the dump folder are settings outside this
 * code, so they are set before the reads and reset before the merge.
 */
#include "LiveDump.h"

#include <windows.h>

#include <cstdio>
#include <set>
#include <vector>

#include "BmpPicture.h"
#include "CardWindows.h"
#include "Folders.h"
#include "GameScreen.h"
#include "GameScreenStatics.h"
#include "GlyphTable.h"
#include "GlyphTableWriter.h"
#include "NamedDumps.h"
#include "ScreenElements.h"
#include "TableFacts.h"
#include "TextRecog.h"
#include "TitledWindow.h"

namespace {

// The locating call searches one of six areas per call, then around its hit.
constexpr int kLocateCalls = 7;

struct CardPlace {
  int x, y;
  bool inColumn;
};

// Lists the cards of the columns, the waste and the foundations, leaving out those with a negative
// coordinate. The flag goes along because CardWindowsAt cuts column cards with smaller windows.
std::vector<CardPlace> CardPlaces() {
  std::vector<CardPlace> places;
  auto add = [&](const std::vector<card>& pile, bool inColumn) {
    for (const card& c : pile)
      if (c.x >= 0 && c.y >= 0) places.push_back({c.x, c.y, inColumn});
  };
  for (const auto& column : BoardSnapshot.column) add(column, true);
  add(BoardSnapshot.waste, false);
  for (const auto& foundation : BoardSnapshot.foundation) add(foundation, false);
  return places;
}

// Moves the run's pictures of one set into the user's folder, leaving out
// shapes the folder already holds (named or not). Returns the number added,
// -1 when a picture could not be written.
int MergeNewShapes(const std::string& runFolder, const std::string& userFolder) {
  std::set<std::string> known;
  std::set<std::string> names;
  for (const std::string& name : PictureFilesIn(userFolder)) {
    std::string problem;
    // An unreadable picture adds an empty shape here, which does no harm: the loop below rejects
    // empty shapes before it looks in known.
    known.insert(ShapeOfGlyphPicture(LoadBmpPicture(userFolder + "\\" + name), &problem));
    names.insert(name);
  }
  int added = 0, next = 1;
  for (const std::string& name : PictureFilesIn(runFolder)) {
    std::string problem;
    const std::string shape = ShapeOfGlyphPicture(LoadBmpPicture(runFolder + "\\" + name), &problem);
    // The insert also records the shape, so a second picture of it in the same run is skipped as
    // well.
    if (shape.empty() || !known.insert(shape).second) continue;
    std::string target;
    // Counts up to a free name: with new_lett_1.bmp and new_lett_2.bmp already in the folder, the
    // first new picture becomes new_lett_3.bmp.
    do {
      target = std::string(kUnnamedDumpPrefix) + std::to_string(next++) + ".bmp";
    } while (names.count(target));
    names.insert(target);
    // TRUE makes the copy fail if the target exists, so a picture of the user's is not
    // overwritten.
    if (!::CopyFileA((runFolder + "\\" + name).c_str(), (userFolder + "\\" + target).c_str(), TRUE)) {
      std::fprintf(stderr, "%s\\%s: not written\n", userFolder.c_str(), target.c_str());
      return -1;
    }
    ++added;
  }
  return added;
}

}  // namespace

int DumpLiveWindow(const LiveDumpOptions& options) {
  HWND window = FindWindowByTitlePart(options.titlePart);
  if (!window) {
    std::fprintf(stderr, "no visible window has \"%s\" in its title\n", options.titlePart.c_str());
    return 1;
  }
  ResetGameScreenStatics();
  GameLocateStatics().ConfirmedGameWindow = window;
  GameScreen screen;
  bool onTable = false;
  for (int call = 0; call < kLocateCalls && !onTable; ++call)
    onTable = screen.LocateGame() && ScreenMode == screen_mode::kCardTable;
  if (!onTable) {
    std::fprintf(stderr,
                 "the card table was not found in the window: show the card table, at the page's "
                 "actual size, with the window's templates cut from this game (cut_templates)\n");
    return 1;
  }

  const std::string run = FreshTempFolder("glyph_dump");
  // The loop sets both pointers, since GlyphSetFolders lists both sets; they stay valid because
  // its vector is static.
  const GlyphSetFolder* ranks = nullptr;
  const GlyphSetFolder* suits = nullptr;
  for (const GlyphSetFolder& f : GlyphSetFolders()) {
    if (f.set == GlyphSetRanks) ranks = &f;
    if (f.set == GlyphSetSuits) suits = &f;
  }
    ::CreateDirectoryA((run + "\\" + ranks->folder).c_str(), nullptr);
  ::CreateDirectoryA((run + "\\" + suits->folder).c_str(), nullptr);

  if (options.emptyTable) UseGlyphTable(kEmptyGlyphTable, kEmptyGlyphTableSize);
  screen.ReadBoard();
  const std::vector<CardPlace> places = CardPlaces();
  // Each card's rank and suit, read as the board reader reads them, with dump
  // on; the suit is read even when the rank was not (with an empty table it
  // never is).
  for (const CardPlace& place : places) {
    const CardWindows w = CardWindowsAt(place.x, place.y, place.inColumn);
    bool red = false;
    // The folder changes before each read, so that rank and suit glyphs are kept apart for the
    // merge by set below.
    SetGlyphDumpFolder(run + "\\" + ranks->folder + "\\");
    screen.ReadCardRank(w.rank, true, red);
    SetGlyphDumpFolder(run + "\\" + suits->folder + "\\");
    screen.ReadCardSuit(w.suit, true);
  }
  SetGlyphDumpFolder(std::string());
  UseGlyphTable(nullptr, 0);

  // A failed set does not keep the other from being merged; it makes the exit code 1.
  int failures = 0;
  ::CreateDirectoryA(options.dir.c_str(), nullptr);
  std::printf("%zu cards on the table\n", places.size());
  for (const GlyphSetFolder* set : {ranks, suits}) {
    const std::string userFolder = options.dir + "\\" + set->folder;
    ::CreateDirectoryA(userFolder.c_str(), nullptr);
    const int added = MergeNewShapes(run + "\\" + set->folder, userFolder);
    if (added < 0) ++failures;
    std::printf("%s: %d new pictures in %s\n", set->folder, added < 0 ? 0 : added, userFolder.c_str());
  }
  // Must come after both merges, which copy their pictures out of this folder.
  RemoveFolderTree(run);
  return failures ? 1 : 0;
}
