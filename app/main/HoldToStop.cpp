/*
 * Times a hold by moving its start forward on every tick without one.
 */
#include "HoldToStop.h"

#include "PointMath.h"

bool HoldToStopWatch::Tick(bool buttonDown, bool autoPlayOn, POINT cursor, DWORD now) {
  if (!buttonDown || !autoPlayOn) {
    // holdPoint_ is left alone here, so a press far from it restarts the time below.
    holdStart_ = now;
    started_ = true;
    return false;
  }
  if (!started_ || PointDistance(cursor.x, cursor.y, holdPoint_.x, holdPoint_.y) > kHoldToStopRadius) {
    holdPoint_ = cursor;
    holdStart_ = now;
    started_ = true;
  }
  // Unsigned difference: right across the tick count's wrap-around.
  return now - holdStart_ >= kHoldToStopMs;
}
