#include "ScreenFlags.h"

bool HomeIconSeen = false;
bool ZoomResetPending = false;
bool GameOffScreen = false;
int WonCount = 0;
int StripTolerance = 30;
