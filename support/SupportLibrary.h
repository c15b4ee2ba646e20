// The support library: the help page, the maker's web pages and the bug
// report. Nothing here sends anything over the network: pages open in the
// user's browser, and a bug report is a folder written beside the program.
#pragma once

#include <windows.h>

// Opens the program's instructions, "Instructions.html" beside the exe; when
// the page is missing the user is told where it was looked for.
void HelpFile();
// Open the maker's forum, feature-request and refer-a-friend pages.
void Forum();
void RequestAFeature();
void ReferAZorvik();

// The bug report window's class and title: the main window leaves the game
// alone while it is open.
constexpr char kBugReportWindowClass[] = "libBRDlg";
constexpr char kBugReportWindowTitle[] = "Send Bug Report";

// Shows the modal "Send Bug Report" window (kBugReportWindowClass) where the user
// describes the problem. Send writes a report folder under "Bug Reports"
// beside the program: the description, the program version, the context
// text, the game window's title and rectangle and, when there is a game
// window, a picture of it taken when the report was started. Cancel writes
// nothing. The window of this thread that was active is disabled meanwhile.
// A second call while the window is open brings that window to the front.
void BugReport(const char* text, HWND gameWindow);

// Every page the program opens goes through one opener: by default the
// shell's "open" verb (the default browser), shown normally, result ignored.
// Tests install a recorder instead; passing nullptr restores the default.
// Returns the opener that was installed before.
using PageOpener = void (*)(const char* address);
PageOpener SetPageOpener(PageOpener opener);
void OpenPage(const char* address);
