// The ticker's pace: the periods its thread gives its window's timers, seen
// by standing in for the system's SetTimer in this executable's import table
// (the ticker is linked in), so no test waits for the text to move.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>

#include "StatusBarTicker.h"
#include "TickerDateLine.h"

namespace fs = std::filesystem;

namespace {

// Starts a real ticker on a temporary feed file and checks which timer periods it asks for, by
// swapping the SetTimer entry of the executable's import table for a recording function.
// ImportSlot finds the entry, WriteSlot changes it, and SetTimerRecorder keeps the swap for as
// long as it lives. The periods are guarded by recordLock, because the ticker's thread adds them
// while the test's thread polls. The recorder has to be in place before the ticker starts, or
// earlier calls would go uncounted.
const int kPlaceholderId = 4322;
const char kTickerClass[] = "MyStatusBarClass";
constexpr int kPumpRounds = 500;  // about ten seconds

using SetTimerCall = UINT_PTR(WINAPI*)(HWND, UINT_PTR, UINT, TIMERPROC);

// Has to be set before the slot is swapped, because RecordingSetTimer calls through it.
SetTimerCall originalSetTimer = nullptr;
std::mutex recordLock;
// A multiset, so that two timers of the same period count as two.
std::multiset<UINT> tickerPeriods;

UINT_PTR WINAPI RecordingSetTimer(HWND window, UINT_PTR id, UINT period, TIMERPROC proc) {
  char className[64] = {};
  // Other windows of this process may set timers through the same slot, so the class name picks
  // out the ticker's. A null window has no class to ask for.
  if (window && ::GetClassNameA(window, className, sizeof className) && std::strcmp(className, kTickerClass) == 0) {
    std::lock_guard<std::mutex> guard(recordLock);
    tickerPeriods.insert(period);
  }
  return originalSetTimer(window, id, period, proc);
}

// The import table slot of one function of one system library in this
// executable; nullptr when it imports no such function.
void** ImportSlot(const char* library, const char* function) {
  // The module handle is the executable's load address, and the offsets in the image headers are
  // relative to it.
  auto* base = reinterpret_cast<BYTE*>(::GetModuleHandleA(nullptr));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (!imports.VirtualAddress) return nullptr;
  for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); entry->Name;
       ++entry) {
    if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), library) != 0) continue;
    // Without this table there are no names to compare: the loader has overwritten the entries of
    // FirstThunk with addresses.
    if (!entry->OriginalFirstThunk) continue;
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
    // The two tables run in parallel: name n belongs to the address in slot n, and a zero entry
    // ends them.
    for (; names->u1.AddressOfData; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
        return reinterpret_cast<void**>(&slots->u1.Function);
    }
  }
  return nullptr;
}

bool WriteSlot(void** slot, void* value) {
  DWORD oldProtection = 0;
  // The page that holds the import table may be read-only, so it is made writable for the store
  // and then gets its old protection back.
  if (!::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &oldProtection)) return false;
  *slot = value;
  ::VirtualProtect(slot, sizeof *slot, oldProtection, &oldProtection);
  return true;
}

// SetTimer replaced by the recorder while this lives.
class SetTimerRecorder {
 public:
  SetTimerRecorder() : slot_(ImportSlot("user32.dll", "SetTimer")) {
    if (!slot_) return;
    originalSetTimer = reinterpret_cast<SetTimerCall>(*slot_);
    installed_ = WriteSlot(slot_, reinterpret_cast<void*>(&RecordingSetTimer));
  }
  ~SetTimerRecorder() {
    // Puts the system's function back, but not when the swap never took place.
    if (installed_) WriteSlot(slot_, reinterpret_cast<void*>(originalSetTimer));
  }
  SetTimerRecorder(const SetTimerRecorder&) = delete;
  SetTimerRecorder& operator=(const SetTimerRecorder&) = delete;
  bool Installed() const { return installed_; }

 private:
  void** slot_;
  bool installed_ = false;
};

}  // namespace

TEST(TickerScroll, TheTextMovesACharacterEvery150msAndTheMessagesAreTimedBySeconds) {
  const HINSTANCE instance = ::GetModuleHandleA(nullptr);
  HWND owner = ::CreateWindowExA(0, "Static", "ticker owner", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 300, 760,
                                 240, 40, nullptr, nullptr, instance, nullptr);
  ::CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 10, 8, 200, 20, owner,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPlaceholderId)), instance, nullptr);
  const fs::path folder = fs::temp_directory_path() / ("ticker-scroll-" + std::to_string(::GetCurrentProcessId()));
  fs::create_directories(folder);
  const std::time_t now = std::time(nullptr);
  // The record runs from an hour ago to an hour ahead and shows for 100 seconds, well beyond the
  // ten seconds of polling. Its text is too long for the window, so it has to scroll.
  std::ofstream(folder / "feed.txt", std::ios::binary)
      << DateLine(now - 3600) << "\r\n" << DateLine(now + 3600) << "\r\n100\r\nnews\r\n"
      << "A message that is rather longer than the window is wide\r\n";
  std::string address = "file:///" + (folder / "feed.txt").string();
  for (char& c : address)
    if (c == '\\') c = '/';

  HWND window = nullptr;
  {
    SetTimerRecorder recorder;
    ASSERT_TRUE(recorder.Installed()) << "this executable does not import SetTimer";
    // Declared after the recorder, so it is destroyed first, while the recorder is still
    // installed.
    StatusBarTicker ticker;
    ticker.ownerDialog = owner;
    ticker.placeholderId = kPlaceholderId;
    ticker.url = address;
    ticker.acceptedNames = {"news"};
    bool timersSet = false;
    ASSERT_TRUE(ticker.Start());
    for (int round = 0; round < kPumpRounds && !timersSet; ++round) {
      // The owner belongs to this thread, so the ticker's thread may have to wait for it to answer
      // messages while the window is being made.
      MSG msg;
      while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
      {
        std::lock_guard<std::mutex> guard(recordLock);
        timersSet = tickerPeriods.size() >= 2;
      }
      if (!timersSet) ::Sleep(20);
    }
    ASSERT_TRUE(timersSet) << "the ticker set no timers; " << ticker.LastError();
    {
      std::lock_guard<std::mutex> guard(recordLock);
      EXPECT_EQ(tickerPeriods, (std::multiset<UINT>{150, 1000}));
    }
    // Copied while the ticker exists, because the handle is needed after its destructor has run.
    window = ticker.Window();
  }
  // The ticker's destructor asks its thread to close the window; the owner
  // lives on this thread, so it is pumped until then.
  for (int round = 0; round < kPumpRounds && window && ::IsWindow(window); ++round) {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    ::Sleep(20);
  }
  ::DestroyWindow(owner);
  fs::remove_all(folder);
}
