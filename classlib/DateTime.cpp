/*
 * Converts calendar dates to fractional day counts and splits differences back into days, hours,
 * minutes and seconds. The COleDateTime constructor checks the ranges, takes the day number from
 * DaysFromCivil and adds the time as a fraction of a day. The span's part getters start from the
 * same rounded WholeSeconds, so the parts Format prints agree with each other.
 */
#include "DateTime.h"

#include <windows.h>

#include <cmath>
#include <cstdio>

namespace {
// Days from 1 January 1970 of a date of the proleptic Gregorian calendar.
long long DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, which puts the leap day at the end; January and February belong
  // to the year before.
  year -= month <= 2;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * static_cast<unsigned>(month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // For 1 January 1970 the year is 1969, era 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080,
  // so 584388 + 135080 - 719468 gives 0.
  return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

const long long kDaysFrom1899To1970 = 25569;
}  // namespace

COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds)
    : m_span(days + (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0) {}

// Day fractions are inexact, so one hour may come out just under 3600 seconds; truncating would
// show it as 00:59:59.
long long COleDateTimeSpan::WholeSeconds() const { return std::llround(std::fabs(m_span) * 86400.0); }

long COleDateTimeSpan::GetDays() const { return static_cast<long>(WholeSeconds() / 86400); }
// A span of 1.5 days is 129600 seconds, or 36 hours: GetDays gives 1 and this gives 12.
int COleDateTimeSpan::GetHours() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
int COleDateTimeSpan::GetMinutes() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
int COleDateTimeSpan::GetSeconds() const { return static_cast<int>(WholeSeconds() % 60); }

CString COleDateTimeSpan::Format(const char* format) const {
  CString text;
  if (!format) return text;
  char number[32];
  for (const char* p = format; *p; ++p) {
    // A percent sign at the very end has no letter to read and is copied as it is.
    if (*p != '%' || p[1] == '\0') {
      text += *p;
      continue;
    }
    switch (*++p) {
      case 'D': std::snprintf(number, sizeof(number), "%ld", GetDays()); break;
      case 'H': std::snprintf(number, sizeof(number), "%02d", GetHours()); break;
      case 'M': std::snprintf(number, sizeof(number), "%02d", GetMinutes()); break;
      case 'S': std::snprintf(number, sizeof(number), "%02d", GetSeconds()); break;
      case '%': std::snprintf(number, sizeof(number), "%%"); break;
      // An unknown letter is kept together with its percent sign.
      default: std::snprintf(number, sizeof(number), "%%%c", *p); break;
    }
    text += number;
  }
  return text;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
  const bool ok = month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour <= 23 && minute >= 0 &&
                  minute <= 59 && second >= 0 && second <= 59;
  if (!ok) {
    // m_dt stays 0.0 here, so only m_status tells an invalid date from 30 December 1899.
    m_status = invalid;
    return;
  }
  m_dt = static_cast<double>(DaysFromCivil(year, month, day) + kDaysFrom1899To1970) +
         (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

COleDateTime COleDateTime::GetCurrentTime() {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  return COleDateTime(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
}
