// Results of resource-template searches over the tick's capture, each kept
// with a copy of the pixels it read. The same template searched with the
// same tolerance and allowance over the same rectangle, whose pixels are
// still those it was searched on, has the same result: it is handed back
// without searching again. Most of a reading's searches look at parts of
// the page that stay the same from tick to tick.
//
// The pixels themselves are compared, so no change of the capture can be
// missed however it was made. Areas too large to keep (the locator's sweeps
// of whole quarters of the window) are searched every time.
#pragma once

#include <windows.h>

#include <functional>

#include "PixelView.h"

struct TemplateSearchKey {
  int templateId;  // a resource id (its low 16 bits)
  int tolerance;
  int allowance;   // failing pixels allowed
  RECT area;       // the inclusive window rectangle searched
};

// The result of search() over area, the view of key's rectangle: the kept
// one when the rectangle's pixels are those it was kept with, else search()
// run and its result kept. *hit is set as search() sets it (area-relative),
// and left alone on a miss.
bool RememberedSearch(const TemplateSearchKey& key, const PixelView& area, POINT* hit,
                      const std::function<bool(POINT*)>& search);

// Forgets every kept result.
void ForgetRememberedSearches();
