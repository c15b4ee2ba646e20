#include "ScreenFlags.h"

bool HomeIconSeen = false;
bool ZoomResetPending = false;
int WonCount = 0;
int StripTolerance = 30;
