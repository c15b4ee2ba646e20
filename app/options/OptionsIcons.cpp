/*
 * Keeps two icon handles that own their icons; a replacement, or the static object's destructor at
 * exit, passes through Take, which destroys the outgoing one.
 */
#include "OptionsIcons.h"

HICON OptionsBrowseIcon = nullptr;
HICON OptionsPlayIcon = nullptr;

namespace {

void Take(HICON& held, HICON next) {
  if (held && held != next) ::DestroyIcon(held);
  held = next;
}

struct DestroyAtExit {
  ~DestroyAtExit() { SetOptionsIcons(nullptr, nullptr); }
} destroyAtExit;

}  // namespace

void SetOptionsIcons(HICON browse, HICON play) {
  Take(OptionsBrowseIcon, browse);
  Take(OptionsPlayIcon, play);
}
