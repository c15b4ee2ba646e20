/*
 * Draws numbers from the clock-seeded runtime generator, alternating plain and mirrored results
 * through a flag that outlives the call.
 */
#include "Random.h"

#include <windows.h>

#include <cstdlib>
#include <ctime>

namespace {

void ShowRandomNoticeBox(const char* text, const char* caption) {
  ::MessageBoxA(nullptr, text, caption, MB_OK);
}

RandomNoticeFunction randomNotice = ShowRandomNoticeBox;
bool mirrorNext = false;

}  // namespace

RandomNoticeFunction SetRandomNotice(RandomNoticeFunction notice) {
  const RandomNoticeFunction previous = randomNotice;
  randomNotice = notice ? notice : ShowRandomNoticeBox;
  return previous;
}

int GetRandom(int n) {
  if (n <= 0 || n > 30000) randomNotice("invalid random input", "bad random");
  // No value lies in [0, n): answer 0 rather than divide by zero.
  if (n <= 0) return 0;
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  const int r = std::rand() % n;
  // For n = 10 and r = 3 a plain call gives 3 and a mirrored one 10 - 1 - 3 = 6; both stay in [0,
  // n).
  const int result = mirrorNext ? n - 1 - r : r;
  mirrorNext = !mirrorNext;
  return result;
}
