// Times the live reads of the image library on a card table of 865 x 701
// (the size of a full game-window capture) against the plain reference
// reading, and the reads of one card-table tick.
//   bench_image [rounds]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "GlyphTable.h"
#include "ImageColour.h"
#include "ImageExtras.h"
#include "ImageSearch.h"
#include "ReferenceImage.h"
#include "ScreenCapture.h"
#include "MatchTolerance.h"
#include "TestPictures.h"
#include "TextRecog.h"

using namespace testpics;

namespace {

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Mean milliseconds of one run of work. A new capture serial before each run
// makes the library decode the capture again, as on a new tick, when asked.
double Time(int rounds, const std::function<void()>& work, bool newTick = false) {
  work();  // warm up: tables, decoded templates
  const double start = Now();
  for (int i = 0; i < rounds; ++i) {
    if (newTick) ReplaceWindowCapture(WindowCapture);  // the same bitmap as a new capture
    work();
  }
  return (Now() - start) * 1000.0 / rounds;
}

void Report(const char* name, double fast, double reference) {
  std::printf("%-44s %10.3f ms %12.3f ms %9.1fx\n", name, fast, reference, reference / fast);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  std::vector<GlyphArea> areas;
  PixelImage table = CardTable(3, &areas);
  // The 40 x 20 button template of the resources: a damaged copy at
  // (700, 600) for the fuzzy searches, an exact one at (800, 660); full-window
  // searches scan nearly every candidate before they find them.
  constexpr int kButtonId = 4102;
  gdi::Bitmap buttonBitmap(LoadResourceBitmap(kButtonId));
  const PixelImage button = PixelImage::FromBitmap(buttonBitmap.Get());
  if (button.Width() != 40) {
    std::printf("the button template is missing\n");
    return 1;
  }
  PixelImage damaged = button;
  for (int i = 0; i < 60; ++i) damaged.SetPixel((i * 7) % 40, (i * 7) / 40 % 20, RGB(0, 0, 255));
  Paste(table, damaged, 700, 600);
  Paste(table, button, 800, 660);
  // Glyph areas: the 56 of the table and 44 of them again.
  while (areas.size() < 100) areas.push_back(areas[areas.size() - 56]);
  const std::vector<int> glyphs = CardTableGlyphs();
  UseGlyphTable(glyphs.data(), static_cast<int>(glyphs.size()));

  CaptureScope scope(table);
  const HWND game = GameWindow();
  MatchToleranceScope tolerance(10);
  std::printf("capture 865 x 701, %d rounds; mean time of one call\n", rounds);
  std::printf("%-44s %13s %15s %10s\n", "read", "library", "reference", "speed-up");

  POINT hit{};
  const double decode = Time(rounds, [&] { CountColourPixels(game, 0, 0, 0, 0, 0, 0); }, true);
  std::printf("%-44s %10.3f ms\n", "decode of the capture (once per tick)", decode);

  // Searches: full window, and an element-sized area (60 x 40 around the hit).
  struct SearchKind {
    const char* name;
    int percent;
    RECT element;  // an element-sized area around the hit
  };
  const SearchKind kinds[] = {{"exact", 0, {770, 640, 859, 689}},
                              {"fuzzy 10%", 10, {680, 580, 769, 629}},
                              {"fuzzy 15%", 15, {680, 580, 769, 629}},
                              {"fuzzy 20%", 20, {680, 580, 769, 629}}};
  // The template loaded afresh for every search, as the plain path does.
  auto referenceSearch = [&](int percent, int l, int t, int r, int b) {
    gdi::Bitmap templ(LoadResourceBitmap(kButtonId));
    return reference::FindBitmapInWindowFuzzy(game, templ.Get(), &hit, l, t, r, b, percent, 10);
  };
  auto search = [&](int percent, int l, int t, int r, int b) {
    return percent ? FindTemplateFuzzy(game, kButtonId, &hit, l, t, r, b, kNoHitOutline, kNoAreaOutline, percent)
                   : FindTemplate(game, kButtonId, &hit, l, t, r, b, kNoHitOutline, kNoAreaOutline);
  };
  for (const SearchKind& kind : kinds) {
    char name[64];
    std::snprintf(name, sizeof(name), "%s search, full window", kind.name);
    const double fast = Time(rounds, [&] { search(kind.percent, 0, 0, 864, 700); });
    const double slow = Time(2, [&] { referenceSearch(kind.percent, 0, 0, 864, 700); });
    Report(name, fast, slow);
  }
  for (const SearchKind& kind : kinds) {
    char name[64];
    std::snprintf(name, sizeof(name), "%s search, 90 x 50 element area", kind.name);
    const RECT& e = kind.element;
    const double fast = Time(rounds * 20, [&] { search(kind.percent, e.left, e.top, e.right, e.bottom); });
    const double slow = Time(rounds, [&] { referenceSearch(kind.percent, e.left, e.top, e.right, e.bottom); });
    Report(name, fast, slow);
  }

  const double countFast = Time(rounds * 20, [&] { CountColourPixels(game, RGB(255, 255, 255), 60, 180, 149, 289, 20); });
  const double countSlow = Time(rounds, [&] { reference::CountColourPixels(game, RGB(255, 255, 255), 60, 180, 149, 289, 20); });
  Report("colour count, one card (90 x 110)", countFast, countSlow);
  const double countAllFast = Time(rounds, [&] { CountColourPixels(game, RGB(255, 255, 255), 0, 0, 864, 700, 20); });
  const double countAllSlow = Time(2, [&] { reference::CountColourPixels(game, RGB(255, 255, 255), 0, 0, 864, 700, 20); });
  Report("colour count, full window", countAllFast, countAllSlow);

  gdi::Bitmap card;
  CaptureRect(game, 60, 180, 149, 289, gdi::Out(card));
  const double edgeFast = Time(rounds * 20, [&] {
    FindColourEdge(card.Get(), RGB(17, 19, 31), &hit, 0, 0, 90, 110, 1, 1, false);
  });
  const double edgeSlow = Time(rounds, [&] {
    reference::FindColourEdge(card.Get(), RGB(17, 19, 31), &hit, 0, 0, 90, 110, 1, 1, false, 10);
  });
  Report("colour edge, one card bitmap", edgeFast, edgeSlow);
  const double edgeWindowFast = Time(rounds * 20, [&] {
    FindColourEdgeInWindow(game, RGB(17, 19, 31), &hit, 60, 180, 149, 289, 1, 1, false);
  });
  const double edgeWindowSlow = Time(rounds, [&] {
    gdi::Bitmap area;
    CaptureRect(game, 60, 180, 149, 289, gdi::Out(area));
    reference::FindColourEdge(area.Get(), RGB(17, 19, 31), &hit, 0, 0, 90, 110, 1, 1, false, 10);
  });
  Report("colour edge, one card of the window", edgeWindowFast, edgeWindowSlow);

  const double crcFast = Time(rounds * 5, [&] { RegionCrc32(game, 0, 100, 864, 139, false); });
  const double crcSlow = Time(rounds, [&] { reference::RegionCrc32(game, 0, 100, 864, 139); });
  Report("CRC, strip of 865 x 40", crcFast, crcSlow);
  const double crcAllFast = Time(rounds, [&] { RegionCrc32(game, 0, 0, 864, 700, false); });
  const double crcAllSlow = Time(2, [&] { reference::RegionCrc32(game, 0, 0, 864, 700); });
  Report("CRC, full window", crcAllFast, crcAllSlow);

  TextRecog reader;
  reference::TextReader slowReader(glyphs.data(), static_cast<int>(glyphs.size()));
  auto readAll = [&](auto& r, bool isReference) {
    for (size_t i = 0; i < areas.size(); ++i) {
      const RECT& a = areas[i].area;
      const int set = i % 2 == 0 ? GlyphSetRanks : GlyphSetSuits;
      if constexpr (std::is_same_v<std::decay_t<decltype(r)>, TextRecog>) {
        r.Setup(game, 0, 0, set);
        TextReadOptions options;
        options.tolerance = 75;
        options.border = true;
        r.ReadText(a, areas[i].ink, RGB(255, 255, 255), options);
      } else {
        r.Setup(game, set);
        r.ReadText(a.left, a.top, a.right, a.bottom, areas[i].ink, RGB(255, 255, 255), 75, 1, true,
                   false, true, MatchTolerance);
      }
    }
    (void)isReference;
  };
  const double glyphFast = Time(rounds, [&] { readAll(reader, false); });
  const double glyphSlow = Time(2, [&] { readAll(slowReader, true); });
  Report("100 glyph windows", glyphFast, glyphSlow);

  // One card-table tick: a new capture (decoded once), 27 exact element
  // searches and 3 fuzzy ones over 90 x 50 areas, 12 colour counts, the
  // header CRC and 100 glyph reads.
  auto tick = [&](bool fast) {
    for (int e = 0; e < 27; ++e) {
      if (fast)
        search(0, 770, 640, 859, 689);
      else
        referenceSearch(0, 770, 640, 859, 689);
    }
    for (int percent : {10, 15, 20}) {
      if (fast)
        search(percent, 680, 580, 769, 629);
      else
        referenceSearch(percent, 680, 580, 769, 629);
    }
    for (int c = 0; c < 12; ++c) {
      if (fast)
        CountColourPixels(game, RGB(255, 255, 255), 60, 180, 149, 289, 20);
      else
        reference::CountColourPixels(game, RGB(255, 255, 255), 60, 180, 149, 289, 20);
    }
    if (fast) {
      RegionCrc32(game, 0, 100, 864, 139, false);
      readAll(reader, false);
    } else {
      reference::RegionCrc32(game, 0, 100, 864, 139);
      readAll(slowReader, true);
    }
  };
  const double tickFast = Time(rounds, [&] { tick(true); }, true);
  const double tickSlow = Time(2, [&] { tick(false); });
  Report("one card-table tick (all of the above)", tickFast, tickSlow);
  UseGlyphTable(nullptr, 0);
  return 0;
}
