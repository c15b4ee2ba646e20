#include "OptionsIcons.h"

HICON OptionsBrowseIcon = nullptr;
HICON OptionsPlayIcon = nullptr;
