#include "HostCpu.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// The host's clock ticks per second in /proc figures (fixed for Linux
// user space).
constexpr double kTicksPerSecond = 100.0;
// utime and stime: the 14th and 15th fields of /proc/<pid>/stat, which are
// the 12th and 13th after the command name's closing parenthesis.
constexpr size_t kUserTimeAfterName = 11;
constexpr size_t kSystemTimeAfterName = 12;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The exe's path without its drive: Wine may show the program's command
// line with either the drive it was started from or the Unix root's.
std::string WithoutDrive(const std::string& path) {
  return path.size() > 2 && path[1] == ':' ? path.substr(2) : path;
}

// The command line begins with the program (quoted or not, then its
// arguments): a wrapper that started it (a time limit, say) names it only
// later. A program started from the host shell shows its Unix path.
bool StartsWithProgram(std::string command, const std::string& wanted) {
  command = command.substr(0, command.find('\0'));
  if (!command.empty() && command[0] == '"') command.erase(0, 1);
  std::replace(command.begin(), command.end(), '/', '\\');
  command = Lower(WithoutDrive(command));
  if (command.compare(0, wanted.size(), wanted) != 0) return false;
  return command.size() == wanted.size() || command[wanted.size()] == '"' || command[wanted.size()] == ' ';
}

}  // namespace

int HostProcessOf(const std::string& exePath) {
  const std::string wanted = Lower(WithoutDrive(exePath));
  std::vector<int> found;
  WIN32_FIND_DATAA entry;
  const HANDLE search = ::FindFirstFileA("Z:\\proc\\*", &entry);
  if (search == INVALID_HANDLE_VALUE) return 0;
  do {
    const std::string name = entry.cFileName;
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
      continue;
    if (StartsWithProgram(ReadWhole("Z:\\proc\\" + name + "\\cmdline"), wanted))
      found.push_back(std::atoi(name.c_str()));
  } while (::FindNextFileA(search, &entry));
  ::FindClose(search);
  return found.size() == 1 ? found.front() : 0;
}

double HostCpuSeconds(int pid) {
  if (pid <= 0) return -1.0;
  const std::string stat = ReadWhole("Z:\\proc\\" + std::to_string(pid) + "\\stat");
  const size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return -1.0;
  std::istringstream fields(stat.substr(nameEnd + 1));
  std::vector<std::string> after((std::istream_iterator<std::string>(fields)), std::istream_iterator<std::string>());
  if (after.size() <= kSystemTimeAfterName) return -1.0;
  const double ticks = std::strtod(after[kUserTimeAfterName].c_str(), nullptr) +
                       std::strtod(after[kSystemTimeAfterName].c_str(), nullptr);
  return ticks / kTicksPerSecond;
}
