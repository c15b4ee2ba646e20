#include "SettingsFilePath.h"

#include "AppPaths.h"

const char* const kSettingsFileName = "Quillon.ini";

namespace {
CString& Override() {
  static CString path;
  return path;
}
}  // namespace

CString SettingsFilePath() {
  if (!Override().IsEmpty()) return Override();
  // The module name with everything after its last backslash replaced.
  const CString module = GetModuleFilePath();
  return module.Left(module.ReverseFind('\\') + 1) + kSettingsFileName;
}

void OverrideSettingsFilePath(const CString& path) { Override() = path; }
