/*
 * Wraps the profile functions so that callers deal in CString and int while the path comes from
 * the object. Single values are fetched by section and key; whole sections go through
 * ReadSectionLines, which cuts the reader's zero-separated block into lines that GetSection then
 * splits into keys and values. Nothing is kept between calls except the path.
 */
#include "Config.h"

#include <windows.h>

#include <vector>

#include "SettingsFilePath.h"

namespace {
// The buffer handed to the profile reader: the longest value and its terminator.
constexpr DWORD kValueBuffer = CConfig::kLongestValue + 1;
// A whole section: the reader's limit and the list's final terminator.
constexpr DWORD kSectionBuffer = 32767;

// A section as the reader hands it: lines separated by a zero, ended by two.
std::vector<CString> ReadSectionLines(const CString& iniPath, const char* section) {
  // One byte more than the reader is told about, and zero-filled, so the last line is terminated
  // even in a full buffer.
  std::vector<char> buffer(kSectionBuffer + 1, '\0');
  const DWORD length = ::GetPrivateProfileSectionA(section, buffer.data(), kSectionBuffer, iniPath);
  std::vector<CString> lines;
  const char* line = buffer.data();
  const char* end = buffer.data() + (length < kSectionBuffer ? length : kSectionBuffer);
  while (line < end && *line) {
    const CString text(line);
    lines.push_back(text);
    // Steps over the text and its zero: with "a=1" and "b=2" the second line starts at 4 and the
    // walk ends at 8.
    line += text.GetLength() + 1;
  }
  return lines;
}
}  // namespace

CConfig::CConfig() : m_iniPath(SettingsFilePath()) {}

int CConfig::GetInt(const char* section, const char* key, int defaultValue) const {
  // The platform call returns an unsigned number; the cast gives a stored -1 back as -1.
  return static_cast<int>(::GetPrivateProfileIntA(section, key, defaultValue, m_iniPath));
}

CString CConfig::GetString(const char* section, const char* key, const char* defaultValue) const {
  std::vector<char> buffer(kValueBuffer, '\0');
  const DWORD length = ::GetPrivateProfileStringA(section, key, defaultValue, buffer.data(), kValueBuffer, m_iniPath);
  return CString(std::string(buffer.data(), length < kValueBuffer ? length : kValueBuffer - 1));
}

bool CConfig::WriteInt(const char* section, const char* key, int value) const {
  CString text;
  text.Format("%d", value);
  return WriteString(section, key, text);
}

bool CConfig::WriteString(const char* section, const char* key, const char* text) const {
  // A null text makes the platform call delete the key instead of writing it.
  return ::WritePrivateProfileStringA(section, key, text, m_iniPath) != FALSE;
}

int CConfig::GetSection(const char* section, CStringArray& keys, CStringArray& values) const {
  keys.clear();
  values.clear();
  for (const CString& line : ReadSectionLines(m_iniPath, section)) {
    // Splits at the first equals sign, so "a=b=c" gives key "a" and value "b=c".
    const int equals = line.Find('=');
    if (equals < 0) {
      keys.push_back(line);
      values.push_back(CString());
    } else {
      keys.push_back(line.Left(equals));
      values.push_back(line.Mid(equals + 1));
    }
  }
  return static_cast<int>(keys.size());
}

int CConfig::GetSectionLines(const char* section, CStringArray& lines) const {
  lines = ReadSectionLines(m_iniPath, section);
  return static_cast<int>(lines.size());
}

// Give a full path: the profile functions look for a bare file name in the Windows folder.
void CConfig::SetIniPath(const char* path) {
  if (path) m_iniPath = path;
}
