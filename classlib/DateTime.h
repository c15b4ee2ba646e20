// COleDateTime and COleDateTimeSpan: a local date and time as days since
// 30 December 1899 (fractions are the time of day), and the difference of two.
#pragma once

#include <windows.h>

#include "CString.h"

// The platform headers define GetCurrentTime as an old name of GetTickCount.
#ifdef GetCurrentTime
#undef GetCurrentTime
#endif

class COleDateTimeSpan {
 public:
  COleDateTimeSpan() = default;
  explicit COleDateTimeSpan(double days) : m_span(days) {}
  COleDateTimeSpan(long days, int hours, int minutes, int seconds);

  double m_span = 0.0;

  long GetDays() const;
  int GetHours() const;    // 0..23, the hours of the day part
  int GetMinutes() const;  // 0..59
  int GetSeconds() const;  // 0..59
  double GetTotalSeconds() const { return m_span * 86400.0; }
  // %D days, %H hours, %M minutes, %S seconds (two digits each but %D), %% a percent sign.
  CString Format(const char* format) const;

 private:
  long long WholeSeconds() const;  // rounded to the nearest second, sign dropped
};

class COleDateTime {
 public:
  enum DateTimeStatus { valid = 0, invalid = 1 };

  COleDateTime() = default;
  COleDateTime(int year, int month, int day, int hour, int minute, int second);

  static COleDateTime GetCurrentTime();

  double m_dt = 0.0;
  DateTimeStatus m_status = valid;

  COleDateTimeSpan operator-(const COleDateTime& other) const { return COleDateTimeSpan(m_dt - other.m_dt); }
};
