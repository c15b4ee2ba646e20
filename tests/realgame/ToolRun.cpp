/*
 * Runs a command-line tool to its end, then returns its exit code and what it printed, and gives
 * tests access to the files it wrote. The output goes through a temporary file instead of a pipe,
 * so a tool that prints a lot cannot block on a full pipe while RunTool waits for it.
 */
#include "ToolRun.h"

#include <windows.h>

#include <fstream>
#include <iterator>

namespace {

// Keeps a tool that hangs from holding up the tests for longer than a minute.
constexpr DWORD kToolTimeoutMs = 60000;

}  // namespace

std::string WindowsPath(const std::string& unixPath) {
  std::string out = "Z:";
  for (char c : unixPath) out += c == '/' ? '\\' : c;
  return out;
}

ToolResult RunTool(const std::string& unixExe, const std::string& arguments) {
  ToolResult result;
  char temp[MAX_PATH] = {};
  ::GetTempPathA(MAX_PATH, temp);
  static int serial = 0;
  // Process id and serial keep the names of separate runs apart: the second run in process 1234
  // writes tool_output_1234_2.txt.
  const std::string outputPath = std::string(temp) + "tool_output_" + std::to_string(::GetCurrentProcessId()) +
                                 "_" + std::to_string(++serial) + ".txt";
  // The tool can write to the file only if the handle is inheritable and CreateProcessA is told to
  // pass handles on.
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE output = ::CreateFileA(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  // Here, and when the tool cannot be started, exitCode keeps its initial 0xFFFFFFFF.
  if (output == INVALID_HANDLE_VALUE) return result;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = output;
  startup.hStdError = output;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process = {};
  // Only the exe path is quoted here; callers quote arguments that may hold spaces.
  std::string commandLine = "\"" + WindowsPath(unixExe) + "\" " + arguments;
  if (::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process)) {
    if (::WaitForSingleObject(process.hProcess, kToolTimeoutMs) != WAIT_OBJECT_0)
      ::TerminateProcess(process.hProcess, 1);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    result.exitCode = code;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  }
  ::CloseHandle(output);
  result.output = FileBytes(outputPath);
  ::DeleteFileA(outputPath.c_str());
  return result;
}

std::string FileBytes(const std::string& path) {
  // Binary mode keeps CR LF pairs as they are, which byte-for-byte comparisons need.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileExists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::vector<std::string> FilesIn(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = ::FindFirstFileA((folder + "\\" + pattern).c_str(), &data);
  // No match gives an empty list, so callers can expect a count of 0.
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(data.cFileName);
  } while (::FindNextFileA(find, &data));
  ::FindClose(find);
  return names;
}
