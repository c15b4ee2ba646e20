/*
 * Resolves the settings path afresh on each call: a non-empty override wins, otherwise the file
 * name is joined to the program's folder.
 */
#include "SettingsFilePath.h"

#include "ModulePath.h"

const char* const kSettingsFileName = "Quillon.ini";

namespace {
CString& Override() {
  static CString path;
  return path;
}
}  // namespace

CString SettingsFilePath() {
  if (!Override().IsEmpty()) return Override();
  return CString(PathBesideProgram(kSettingsFileName));
}

void OverrideSettingsFilePath(const CString& path) { Override() = path; }
