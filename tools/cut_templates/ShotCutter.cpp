/*
 * Reads number pairs such as a corner or a size, and cuts one template from a shot. CutFromShot
 * settles the size first, then checks the rectangle against the shot, and crops last.
 */
#include "ShotCutter.h"

#include <cstdlib>

#include "TemplateCatalog.h"

bool ParseNumberPair(const std::string& text, int* a, int* b) {
  const size_t comma = text.find(',');
  // Both sides need text: ",5" and "12," stop here, while "1,2,3" fails below because strtol halts
  // at the second comma.
  if (comma == std::string::npos || comma == 0 || comma + 1 >= text.size()) return false;
  const std::string first = text.substr(0, comma), second = text.substr(comma + 1);
  char* end = nullptr;
  const long x = std::strtol(first.c_str(), &end, 10);
  if (*end) return false;
  const long y = std::strtol(second.c_str(), &end, 10);
  if (*end) return false;
  *a = static_cast<int>(x);
  *b = static_cast<int>(y);
  return true;
}

PixelImage CutFromShot(const PixelImage& shot, ShotCut cut, std::string* error) {
  const sim::TemplateEntry* entry = sim::FindTemplateEntry(cut.id);
  if (!entry) {
    *error = "template " + std::to_string(cut.id) + " is not in the catalogue (see --list)";
    return PixelImage();
  }
  // The catalogue's size applies when both sides are 0; a single 0 is refused by the next check.
  if (cut.width == 0 && cut.height == 0) {
    cut.width = entry->Width();
    cut.height = entry->Height();
  }
  if (cut.width <= 0 || cut.height <= 0) {
    *error = "the size " + std::to_string(cut.width) + "x" + std::to_string(cut.height) + " is empty";
    return PixelImage();
  }
  // 64-bit sums: a corner near INT_MAX must not wrap round into the shot.
  const long long right = static_cast<long long>(cut.x) + cut.width;
  const long long bottom = static_cast<long long>(cut.y) + cut.height;
  // right and bottom lie one past the last pixel: on a shot 100 wide, x 90 with width 10 gives 100
  // and fits.
  if (cut.x < 0 || cut.y < 0 || right > shot.Width() || bottom > shot.Height()) {
    *error = "the rectangle " + std::to_string(cut.width) + "x" + std::to_string(cut.height) + " at " +
             std::to_string(cut.x) + "," + std::to_string(cut.y) + " does not lie on the " +
             std::to_string(shot.Width()) + "x" + std::to_string(shot.Height()) + " shot";
    return PixelImage();
  }
  // Crop takes inclusive edges, so that same cut runs from 90 to 99.
  return shot.Crop(cut.x, cut.y, cut.x + cut.width - 1, cut.y + cut.height - 1);
}
