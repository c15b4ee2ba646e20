#include "AppPaths.h"

#include <string>

#include "ModulePath.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // Repeated until none is left: a replacement may form a new match.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from)) {
    text.replace(at, from.size(), to);
  }
}

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

// A file name split as the platform's runtime splits one: drive ("C:"),
// directory (up to and including the last separator), name and extension
// (from the last dot of the part after the directory).
struct SplitPath {
  std::string drive;
  std::string directory;
  std::string name;
  std::string extension;
};

SplitPath Split(const std::string& path) {
  SplitPath parts;
  std::string rest = path;
  if (rest.size() >= 2 && rest[1] == ':') {
    parts.drive = rest.substr(0, 2);
    rest.erase(0, 2);
  }
  size_t lastSeparator = std::string::npos;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (IsSeparator(rest[i])) lastSeparator = i;
  }
  if (lastSeparator != std::string::npos) {
    parts.directory = rest.substr(0, lastSeparator + 1);
    rest.erase(0, lastSeparator + 1);
  }
  const size_t dot = rest.rfind('.');
  if (dot != std::string::npos) {
    parts.extension = rest.substr(dot);
    rest.erase(dot);
  }
  parts.name = rest;
  return parts;
}

// Joins the parts as the runtime's path making does: a separator after a
// directory that lacks one, a dot before an extension that lacks one.
std::string Join(const std::string& drive, const std::string& directory, const std::string& name,
                 const std::string& extension) {
  std::string path = drive;
  if (!directory.empty()) {
    path += directory;
    if (!IsSeparator(directory.back())) path += '\\';
  }
  path += name;
  if (!extension.empty()) {
    if (extension.front() != '.') path += '.';
    path += extension;
  }
  return path;
}

}  // namespace

CString FolderOfPath(const CString& path) {
  const int slash = path.ReverseFind('\\');
  return slash < 0 ? CString() : path.Left(slash);
}

CString GetAppDirectory() { return FolderOfPath(CString(GetProgramFolder())); }

CString MakeFullPath(CString folder, const char* file) {
  std::string base = folder.str();
  ReplaceAll(base, "/", "\\");
  base += '\\';
  ReplaceAll(base, "\\\\", "\\");

  const std::string fileText = file ? file : "";
  const SplitPath fileParts = Split(fileText);
  if (!fileParts.drive.empty()) return CString(fileText);

  const SplitPath folderParts = Split(base);
  // The folder ends with a backslash, so its whole text is drive and directory.
  return CString(Join(folderParts.drive, folderParts.directory + fileParts.directory, fileParts.name,
                      fileParts.extension));
}
