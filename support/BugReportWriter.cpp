/*
 * Writes one bug report as a new folder holding a text file and, if there is one, a picture of the
 * game window. WriteBugReport makes the folders, has ComposeReportText build the text and stores
 * it through WriteWholeFile before saving the picture. The outcome is returned in a
 * BugReportResult with the folder and an error text. If either file fails, both files and the new
 * folder are removed again.
 */
#include "BugReportWriter.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace support {

namespace {

const char kReportFileName[] = "report.txt";
const char kPictureFileName[] = "game-window.bmp";
// Reports started within the same second get numbered folders; past this
// many something else is wrong.
const int kMostReportsPerSecond = 100;

// The attribute lets the compiler check the arguments against the format string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // vsnprintf returns the length the full text would have had: for 300 only the 255 characters
  // that fit are taken. Text of unknown length, such as titles and descriptions, is therefore
  // appended without Format.
  return length < 0 ? std::string() : std::string(buffer, std::min<size_t>(length, sizeof buffer - 1));
}

std::string SystemErrorText(DWORD code) {
  char* text = nullptr;
  const DWORD length = ::FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
      reinterpret_cast<char*>(&text), 0, nullptr);
  // Copied before the system's buffer is freed. A code without a message gives, for example,
  // "error 5".
  std::string result = length && text ? std::string(text, length) : Format("error %lu", code);
  if (text) ::LocalFree(text);
  while (!result.empty() && (result.back() == '\n' || result.back() == '\r' || result.back() == ' ')) result.pop_back();
  return result;
}

bool IsFolder(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  // fwrite with a size of 0 returns 0, so an empty file has to be counted as written separately.
  const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
  // fclose comes first in the condition so that the file is closed even after a failed write. Its
  // result matters because buffered bytes may reach the disk only then.
  return std::fclose(file) == 0 && written;
}

}  // namespace

// withPicture must match what the caller then saves, as the text names the picture file before it
// exists.
std::string ComposeReportText(const BugReportContents& contents, const SYSTEMTIME& now, bool withPicture) {
  std::string text = "Vantrel Zorvik bug report\r\n";
  text += "Program version: " + contents.programVersion + "\r\n";
  text += "Program: " + contents.programPath + "\r\n";
  text += Format("Written: %04u-%02u-%02u %02u:%02u:%02u\r\n", now.wYear, now.wMonth, now.wDay, now.wHour,
                 now.wMinute, now.wSecond);
  text += "Context: " + contents.context + "\r\n";
  const GameWindowShot& game = contents.gameWindow;
  if (game.exists) {
    text += "Game window title: " + game.title + "\r\n";
    text += Format("Game window rectangle: %ld,%ld - %ld,%ld (%ld x %ld)\r\n", game.rect.left, game.rect.top,
                   game.rect.right, game.rect.bottom, game.rect.right - game.rect.left,
                   game.rect.bottom - game.rect.top);
    text += std::string("Game window picture: ") + (withPicture ? kPictureFileName : "none (minimised or empty)") +
            "\r\n";
  } else {
    text += "Game window: none found\r\n";
  }
  text += "\r\nDescription:\r\n" + contents.description + "\r\n";
  return text;
}

BugReportResult WriteBugReport(const std::string& reportsFolder, const BugReportContents& contents,
                               const SYSTEMTIME& now) {
  BugReportResult result;
  result.folder = reportsFolder;
  // Creation also fails when the folder is already there, which is the usual case after the first
  // report.
  if (!::CreateDirectoryA(reportsFolder.c_str(), nullptr) && !IsFolder(reportsFolder)) {
    result.error = SystemErrorText(::GetLastError());
    return result;
  }
  const std::string stem = reportsFolder + Format("\\report-%04u-%02u-%02u-%02u%02u%02u", now.wYear, now.wMonth,
                                                  now.wDay, now.wHour, now.wMinute, now.wSecond);
  bool made = false;
  // The first report of a second gets the plain name, the next "-2", and so on up to "-100".
  // Creating the folder is itself the test for a free name, so two programs can't both claim it.
  // Errors other than a taken name end the search, as another number would not help.
  for (int number = 1; number <= kMostReportsPerSecond && !made; ++number) {
    result.folder = number == 1 ? stem : stem + Format("-%d", number);
    made = ::CreateDirectoryA(result.folder.c_str(), nullptr) != 0;
    if (!made && ::GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  if (!made) {
    result.error = SystemErrorText(::GetLastError());
    return result;
  }
  // The window can exist without a picture; the report is then written with text only.
  const bool withPicture = !contents.gameWindow.picture.IsEmpty();
  const std::string reportPath = result.folder + "\\" + kReportFileName;
  const std::string picturePath = result.folder + "\\" + kPictureFileName;
  bool ok = WriteWholeFile(reportPath, ComposeReportText(contents, now, withPicture));
  if (ok && withPicture) ok = contents.gameWindow.picture.SaveBmp(picturePath.c_str());
  // The files go first because RemoveDirectoryA removes only an empty folder. Deleting a picture
  // that was never written merely fails, which is ignored.
  if (!ok) {
    // A half-written report would look complete to whoever finds it.
    ::DeleteFileA(picturePath.c_str());
    ::DeleteFileA(reportPath.c_str());
    ::RemoveDirectoryA(result.folder.c_str());
    result.error = "The files could not be written.";
    return result;
  }
  result.written = true;
  return result;
}

}  // namespace support
