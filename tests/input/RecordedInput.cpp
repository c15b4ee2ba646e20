/*
 * Stands in for SendInput through a replaceable function and appends each record to a list that
 * tests read back. The list and the failure settings live at file level because a plain WINAPI
 * callback carries no object, so RecordedInput instances share them. Construction installs the
 * recorder and clears that state; destruction puts the former function back.
 */
#include "RecordedInput.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<INPUT> records;
std::vector<size_t> failing;
bool failAll = false;

UINT WINAPI Record(UINT count, LPINPUT inputs, int size) {
  if (size != static_cast<int>(sizeof(INPUT))) return 0;
  UINT inserted = 0;
  for (UINT i = 0; i < count; ++i) {
    const size_t index = records.size();
    records.push_back(inputs[i]);
    // A failing event is still recorded and keeps its index; it only drops out of the returned
    // count. Indexes restart from 0 after Clear.
    const bool fails = failAll || std::find(failing.begin(), failing.end(), index) != failing.end();
    if (!fails) ++inserted;
  }
  return inserted;
}

}  // namespace

RecordedInput::RecordedInput() : previous_(SetSendInputFunction(&Record)) { Clear(); }

RecordedInput::~RecordedInput() { SetSendInputFunction(previous_); }

const std::vector<INPUT>& RecordedInput::Records() const { return records; }

void RecordedInput::FailEvents(std::vector<size_t> indexes) { failing = std::move(indexes); }

void RecordedInput::FailEverything() { failAll = true; }

void RecordedInput::Clear() {
  records.clear();
  failing.clear();
  failAll = false;
}

LONG RecordedInput::NormalX(int screenX) {
  const RECT desk = VirtualScreenRect();
  return NormalisedMouseCoordinate(screenX, desk.left, desk.right - desk.left);
}

LONG RecordedInput::NormalY(int screenY) {
  const RECT desk = VirtualScreenRect();
  return NormalisedMouseCoordinate(screenY, desk.top, desk.bottom - desk.top);
}

POINT RecordedInput::ScreenPointOf(const INPUT& input) {
  const RECT desk = VirtualScreenRect();
  // 65535 stands for the last pixel, not the width: on a desk from 0 to 1280 it gives 1279.
  const double lastX = desk.right - desk.left - 1, lastY = desk.bottom - desk.top - 1;
  return POINT{desk.left + std::lround(input.mi.dx * lastX / 65535.0),
               desk.top + std::lround(input.mi.dy * lastY / 65535.0)};
}

std::vector<size_t> PressesOffTheirMove(const std::vector<INPUT>& records) {
  std::vector<size_t> off;
  const INPUT* lastMove = nullptr;
  for (size_t i = 0; i < records.size(); ++i) {
    const INPUT& r = records[i];
    // Needs the exact move flags, so a press carrying its own point never becomes the reference.
    if (IsMove(r)) lastMove = &r;
    if (!IsPressRecord(r)) continue;
    const bool atTheMove = lastMove != nullptr && CarriesPoint(r) && r.mi.dx == lastMove->mi.dx &&
                           r.mi.dy == lastMove->mi.dy;
    if (!atTheMove) off.push_back(i);
  }
  return off;
}
