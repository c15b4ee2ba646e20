// Where the program's files are: its own folder, and a file name resolved
// against a folder (the start sound is looked for beside the program).
#pragma once

#include "CString.h"

// The running program's folder, without a trailing backslash; empty when its
// file name holds no backslash.
CString GetAppDirectory();

// The folder cut before the last backslash of path (empty when none).
CString FolderOfPath(const CString& path);

// Resolves file against folder. A file with a drive letter comes back
// unchanged; otherwise the folder (slashes turned into backslashes, doubled
// backslashes made single, ending with one backslash) is put in front of it.
// Only the folder is normalised: a rooted file ("\snd\a.wav") keeps its
// leading backslash behind the folder's. Any length is handled.
CString MakeFullPath(CString folder, const char* file);
