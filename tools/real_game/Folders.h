// Work folders of the tools under the temp folder.
#pragma once

#include <string>

// Deletes the folder with everything in it; nothing happens when it is missing.
void RemoveFolderTree(const std::string& folder);

// The temp folder's <name>_<process id>, created empty (without a trailing
// backslash). Process ids come round again, so whatever an earlier run of
// the same id left there is removed first.
std::string FreshTempFolder(const std::string& name);
