// CConfig: reads and writes the settings file through the platform's ANSI
// profile functions. Made on the stack for one load or save; it caches
// nothing, so every get and write goes to the file.
#pragma once

#include "CString.h"

class CConfig {
 public:
  // The settings file's path (SettingsFilePath()).
  CConfig();
  virtual ~CConfig() = default;

  // The key's integer as the profile reader makes it, or defaultValue when
  // the key or the file is missing.
  int GetInt(const char* section, const char* key, int defaultValue) const;
  // The key's text (at most kLongestValue characters), or defaultValue.
  CString GetString(const char* section, const char* key, const char* defaultValue) const;
  // Writes value as decimal text; false when the file could not be written.
  bool WriteInt(const char* section, const char* key, int value) const;
  // Writes text as the key's value; false when the file could not be written.
  bool WriteString(const char* section, const char* key, const char* text) const;

  // The keys and values of a section ("key=value" lines; a line without "="
  // is a key with an empty value); returns the number of keys.
  int GetSection(const char* section, CStringArray& keys, CStringArray& values) const;
  // The lines of a section unchanged; returns their number.
  int GetSectionLines(const char* section, CStringArray& lines) const;
  // Another file for this object; a null text leaves the path unchanged.
  void SetIniPath(const char* path);
  const CString& GetIniPath() const { return m_iniPath; }

  // The profile reader's limit on one value's text, in characters.
  static constexpr int kLongestValue = 32766;

 private:
  CString m_iniPath;
};
