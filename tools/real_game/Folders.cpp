/*
 * Clears and creates a work folder for each process under the temp folder.
 */
#include "Folders.h"

#include <windows.h>

void RemoveFolderTree(const std::string& folder) {
  WIN32_FIND_DATAA data;
  HANDLE find = ::FindFirstFileA((folder + "\\*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = data.cFileName;
      // These entries name the folder itself and its parent; following them would take the
      // deletion out of the folder.
      if (name == "." || name == "..") continue;
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveFolderTree(folder + "\\" + name);
      else
        ::DeleteFileA((folder + "\\" + name).c_str());
    } while (::FindNextFileA(find, &data));
    ::FindClose(find);
  }
  ::RemoveDirectoryA(folder.c_str());
}

std::string FreshTempFolder(const std::string& name) {
  char temp[MAX_PATH] = {};
  ::GetTempPathA(MAX_PATH, temp);
  // GetTempPathA ends its path with a backslash, so none is added.
  const std::string folder = std::string(temp) + name + "_" + std::to_string(::GetCurrentProcessId());
  RemoveFolderTree(folder);
  ::CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}
