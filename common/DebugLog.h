// Developer's line log in the fixed file C:\Quillon\DebugLog.txt. The first
// call of a run deletes the previous run's log; every call opens the file,
// appends one line and closes it. Lines are cut at 65,535 characters. A file
// that cannot be opened loses the line silently.
#pragma once

extern const char* const DebugLogPath;

void WriteDebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same behind a switch that is off (and never turned on) in the program;
// it has its own first-call flag, so while off it neither writes nor deletes.
extern bool DebugLogEnabled;
void WriteDebugLogIfEnabled(const char* format, ...) __attribute__((format(printf, 1, 2)));
