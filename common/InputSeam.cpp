#include "InputSeam.h"

namespace {

SendInputFunction installedSendInput = nullptr;

}  // namespace

SendInputFunction SetSendInputFunction(SendInputFunction replacement) {
  SendInputFunction previous = installedSendInput;
  installedSendInput = replacement;
  return previous;
}

UINT SendInputRecords(UINT count, INPUT* inputs) {
  if (installedSendInput != nullptr) return installedSendInput(count, inputs, sizeof(INPUT));
  return SendInput(count, inputs, sizeof(INPUT));
}

UINT SendOneInput(INPUT& input) { return SendInputRecords(1, &input); }

bool SendKeyEvent(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return SendOneInput(input) == 1;
}
