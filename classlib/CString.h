// The program's ANSI text type: a value type with the members the program
// uses. Indexing past the end throws std::out_of_range, as the container types
// of the platform raise their exceptions on a bad index.
#pragma once

#include <cstdarg>
#include <string>
#include <utility>
#include <vector>

class CString {
 public:
  CString() = default;
  CString(const char* text) : text_(text ? text : "") {}  // NOLINT: implicit like the original
  CString(const std::string& text) : text_(text) {}       // NOLINT
  CString(char ch, int repeat = 1) : text_(repeat > 0 ? static_cast<size_t>(repeat) : 0, ch) {}

  CString& operator=(const char* text) {
    text_ = text ? text : "";
    return *this;
  }
  CString& operator+=(const CString& other) {
    text_ += other.text_;
    return *this;
  }
  CString& operator+=(const char* text) {
    if (text) text_ += text;
    return *this;
  }
  CString& operator+=(char ch) {
    text_ += ch;
    return *this;
  }

  // printf-style formatting; any length, never truncated.
  void Format(const char* format, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 2, 3)))
#endif
      ;
  void FormatV(const char* format, va_list args);

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }

  char GetAt(int index) const { return text_.at(CheckedIndex(index)); }
  void SetAt(int index, char ch) { text_.at(CheckedIndex(index)) = ch; }
  char operator[](int index) const { return GetAt(index); }

  // Substrings clamp their bounds, as the class library's do.
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  int Find(char ch, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int ReverseFind(char ch) const;
  // Replaces every occurrence, left to right, without rescanning the
  // replacement; returns how many were replaced. An empty old text replaces
  // nothing.
  int Replace(const char* oldText, const char* newText);
  int Replace(char oldChar, char newChar);

  // A writable buffer of at least minLength characters (plus the
  // terminator) holding the current text; ReleaseBuffer then takes the text
  // up to the first terminator, or newLength characters (clamped to the
  // buffer). Nothing else may touch the string between the two calls.
  char* GetBuffer(int minLength);
  void ReleaseBuffer(int newLength = -1);

  operator const char*() const { return text_.c_str(); }  // NOLINT: implicit like the original
  const char* c_str() const { return text_.c_str(); }
  const std::string& str() const { return text_; }

  friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
  friend bool operator!=(const CString& a, const CString& b) { return a.text_ != b.text_; }
  friend bool operator==(const CString& a, const char* b) { return a.text_ == (b ? b : ""); }
  friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
  friend bool operator<(const CString& a, const CString& b) { return a.text_ < b.text_; }
  friend CString operator+(CString a, const CString& b) { return a += b; }
  friend CString operator+(CString a, const char* b) { return a += b; }
  friend CString operator+(const char* a, const CString& b) { return CString(a) += b; }
  friend CString operator+(CString a, char b) { return a += b; }

 private:
  size_t CheckedIndex(int index) const {
    return index < 0 ? static_cast<size_t>(-1) : static_cast<size_t>(index);
  }
  std::string text_;
};

// A growable array of texts; a standard vector underneath, with the class
// library's names for the calls the program makes.
class CStringArray : public std::vector<CString> {
 public:
  using std::vector<CString>::vector;
  CStringArray() = default;
  CStringArray(std::vector<CString> texts) : std::vector<CString>(std::move(texts)) {}  // NOLINT: a vector is one
  // Appends and returns the new element's index.
  int Add(const CString& text) {
    push_back(text);
    return static_cast<int>(size()) - 1;
  }
  int GetSize() const { return static_cast<int>(size()); }
  int GetCount() const { return GetSize(); }
  bool IsEmpty() const { return empty(); }
  void RemoveAll() { clear(); }
  // Throws std::out_of_range for an index outside the array.
  const CString& GetAt(int index) const { return at(Checked(index)); }
  void SetAt(int index, const CString& text) { at(Checked(index)) = text; }

 private:
  static size_t Checked(int index) { return index < 0 ? static_cast<size_t>(-1) : static_cast<size_t>(index); }
};
