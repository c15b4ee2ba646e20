/*
 * Works on a single std::string, text_, with the substring calls funnelling into the two-argument
 * Mid, which does the clamping, and Format handing its arguments to FormatV. Searches report a
 * byte index or -1, and replacements edit text_ in place. GetBuffer exposes the string's own
 * storage for writing, so ReleaseBuffer has to follow to set the length again.
 */
#include "CString.h"

#include <algorithm>
#include <cstdio>

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::FormatV(const char* format, va_list args) {
  if (!format) {
    text_.clear();
    return;
  }
  // vsnprintf consumes the argument list it is given, so the measuring pass runs on a copy and
  // args stays fresh for the writing pass.
  va_list copy;
  va_copy(copy, args);
  const int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (needed < 0) {
    text_.clear();
    return;
  }
  // Formatting goes into a separate string because an argument may point into text_ itself; the
  // extra byte takes the terminator and is cut off afterwards.
  std::string out(static_cast<size_t>(needed) + 1, '\0');
  std::vsnprintf(&out[0], out.size(), format, args);
  out.resize(static_cast<size_t>(needed));
  text_.swap(out);
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = std::max(first, 0);
  if (first >= GetLength() || count <= 0) return CString();
  // Compared with the remainder, since first + count could overflow: on "abcdef", Mid(4, 10) gets
  // count 2 and gives "ef".
  count = std::min(count, GetLength() - first);
  return CString(text_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
  count = std::clamp(count, 0, GetLength());
  return Mid(GetLength() - count, count);
}

int CString::Find(char ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  const size_t at = text_.find(ch, static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* sub, int start) const {
  // Unlike the character search, start may equal the length, where an empty sub is still found.
  if (!sub || start < 0 || start > GetLength()) return -1;
  const size_t at = text_.find(sub, static_cast<size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
  const size_t at = text_.rfind(ch);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(const char* oldText, const char* newText) {
  if (!oldText || !*oldText) return 0;
  const std::string from(oldText);
  const std::string to(newText ? newText : "");
  int count = 0;
  // Going on behind the inserted text keeps the loop finite: "a" to "aa" in "aba" replaces at 0,
  // resumes at 2, replaces at 3 and ends with "aabaa" and count 2.
  for (size_t at = text_.find(from); at != std::string::npos; at = text_.find(from, at + to.size())) {
    text_.replace(at, from.size(), to);
    ++count;
  }
  return count;
}

int CString::Replace(char oldChar, char newChar) {
  int count = 0;
  for (char& ch : text_) {
    if (ch == oldChar) {
      ch = newChar;
      ++count;
    }
  }
  return count;
}

char* CString::GetBuffer(int minLength) {
  const size_t wanted = static_cast<size_t>(std::max(minLength, 0));
  if (text_.size() < wanted) text_.resize(wanted, '\0');
  return &text_[0];
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    text_.resize(std::char_traits<char>::length(text_.c_str()));
    return;
  }
  text_.resize(std::min(static_cast<size_t>(newLength), text_.size()));
}
