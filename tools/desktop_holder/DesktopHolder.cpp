// Holds the desktop for as long as the Wine session lasts. Wine starts the
// desktop's own process for the first program that needs the desktop, hands
// it that program's error output, and ends it only once the desktop has had
// no other user for a moment. Started first, with its output pointed at
// nothing, this program is that first user: no test program's output is
// held open by a process that outlives it.

#include <windows.h>

#include <cstdio>

int main() {
  // The desktop window exists once the desktop's process has made it.
  if (GetDesktopWindow() == nullptr) return 1;
  std::printf("desktop held\n");
  std::fflush(stdout);
  // Until the session ends the prefix's server and every program with it.
  for (;;) Sleep(INFINITE);
}
