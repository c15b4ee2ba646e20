// The screen tests make and close many top-level windows. Under Wine without a
// window manager, hiding a managed window waits two seconds for a withdrawal
// that never comes; Wine's per-program setting "Managed" = "N" avoids that.
// Wine reads it when the program starts, so the first run writes it (for this
// program only) and runs the tests in a fresh copy of itself.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

bool RunningUnderWine() {
  HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
  return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

// True when the setting was already there.
bool EnsureUnmanagedWindows() {
  char path[MAX_PATH] = {};
  ::GetModuleFileNameA(nullptr, path, MAX_PATH - 1);
  std::string name = path;
  name = name.substr(name.find_last_of("\\/") + 1);
  const std::string key = "Software\\Wine\\AppDefaults\\" + name + "\\X11 Driver";
  HKEY handle = nullptr;
  if (::RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                        &handle, nullptr) != ERROR_SUCCESS)
    return true;  // cannot tell: just run
  char value[8] = {};
  DWORD size = sizeof value - 1;
  const bool present =
      ::RegQueryValueExA(handle, "Managed", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) ==
          ERROR_SUCCESS &&
      (value[0] == 'N' || value[0] == 'n');
  if (!present) ::RegSetValueExA(handle, "Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>("N"), 2);
  ::RegCloseKey(handle);
  return present;
}

int RunCopyOfSelf() {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  std::string commandLine = ::GetCommandLineA();
  if (!::CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
    return -1;
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  ::GetExitCodeProcess(process.hProcess, &code);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

}  // namespace

int main(int argc, char** argv) {
  if (RunningUnderWine() && !EnsureUnmanagedWindows()) {
    const int code = RunCopyOfSelf();
    if (code >= 0) return code;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
