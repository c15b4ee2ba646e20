#include "RecordedInput.h"

#include <algorithm>

namespace {

std::vector<INPUT> records;
std::vector<size_t> failing;
bool failAll = false;

UINT WINAPI Record(UINT count, LPINPUT inputs, int size) {
  if (count != 1 || size != static_cast<int>(sizeof(INPUT))) return 0;  // one event per call
  const size_t index = records.size();
  records.push_back(inputs[0]);
  if (failAll) return 0;
  return std::find(failing.begin(), failing.end(), index) == failing.end() ? 1 : 0;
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
