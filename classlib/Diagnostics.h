// Programming errors the class library notices at run time (a control id that
// is not in the dialog's template, a window that cannot be bound): reported
// loudly instead of being passed over. Debug builds stop the program with the
// message; release builds send it to the debugger's output. Tests install a
// handler of their own to see the report.
#pragma once

using ClassLibFailureHandler = void (*)(const char* message);

// Installs a handler (nullptr: the default one again); returns the previous.
ClassLibFailureHandler SetClassLibFailureHandler(ClassLibFailureHandler handler);
void ReportClassLibFailure(const char* message);
