// The bounded random number used to pick among marker points.
#pragma once

// A value in [0, n) for 1 <= n <= 30000. The runtime generator (srand/rand) is
// reseeded from the clock in whole seconds on every call, and every other
// call returns the mirror n - 1 - r of the drawn value r, so two calls within
// one second give r and n - 1 - r. Any other n raises the notice "invalid
// random input" first; n above 30000 still draws rand() % n, and n <= 0
// gives 0.
int GetRandom(int n);

// Shows the notice about a bad argument. The default is a modal message box
// with no owner; tests put in one that does not block.
using RandomNoticeFunction = void (*)(const char* text, const char* caption);

// Installs a notice function (nullptr restores the message box) and returns
// the one it replaces.
RandomNoticeFunction SetRandomNotice(RandomNoticeFunction notice);
