/*
 * Sends failure reports through one replaceable handler, g_failureHandler, which is kept non-null
 * by falling back to DefaultFailure.
 */
#include "Diagnostics.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {
void DefaultFailure(const char* message) {
  ::OutputDebugStringA(message);
#ifndef NDEBUG
  std::fprintf(stderr, "class library: %s\n", message);
  // In builds without NDEBUG a report does not return to its caller under the default handler.
  std::abort();
#endif
}

ClassLibFailureHandler g_failureHandler = &DefaultFailure;
}  // namespace

ClassLibFailureHandler SetClassLibFailureHandler(ClassLibFailureHandler handler) {
  ClassLibFailureHandler previous = g_failureHandler;
  g_failureHandler = handler ? handler : &DefaultFailure;
  return previous;
}

void ReportClassLibFailure(const char* message) { g_failureHandler(message); }
