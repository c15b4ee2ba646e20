#include "RecordedInput.h"

#include <algorithm>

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
  return NormalisedMouseCoordinate(screenX, GetSystemMetrics(SM_CXSCREEN));
}

LONG RecordedInput::NormalY(int screenY) {
  return NormalisedMouseCoordinate(screenY, GetSystemMetrics(SM_CYSCREEN));
}
