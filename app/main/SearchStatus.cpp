/*
 * Picks one of two status texts that differ only in their first letter's case.
 */
#include "SearchStatus.h"

const char* SearchingStatusText(bool zoomResetPending) {
  return zoomResetPending ? "searching for game area" : "Searching for game area";
}
