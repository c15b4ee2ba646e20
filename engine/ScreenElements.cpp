/*
 * The bounds are tested first, so an outside position never indexes the string.
 */
#include "ScreenElements.h"

bool ElementPresent(const CString& state, int position) {
  return position >= 0 && position < state.GetLength() && state[position] == 'X';
}
