// What the settings file and the screen's DPI do to the window: topmost from
// AlwaysOnTop (with a missing or garbage file giving the default), and the
// window's size at the screen's logical pixels per inch.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "DpiSetting.h"
#include "PaintedText.h"
#include "ProgramFixture.h"
#include "WindowProbe.h"

namespace {

enum class FileKind { Settings, Missing, Raw };

struct TopmostCase {
  const char* name;
  FileKind kind;
  std::string alwaysOnTop;  // for Settings
  std::string raw;          // for Raw
  bool topmost;
};

// Bytes that are no settings file: binary noise, a line without "=", and a
// key without its colon.
std::string Garbage() {
  std::string bytes = "\x01\x02\xff\xfe[[[\r\nnot a line\r\n[GENERAL]\r\nAlwaysOnTop=0\r\n";
  for (int i = 0; i < 300; ++i) bytes += static_cast<char>((i * 37) & 0xff);
  return bytes;
}

}  // namespace

using ProgramSettingsTest = ProgramTest;

TEST_F(ProgramSettingsTest, TopmostFollowsAlwaysOnTopAndDefaultsToOn) {
  const TopmostCase cases[] = {
      {"AlwaysOnTop:=1", FileKind::Settings, "1", "", true},
      {"AlwaysOnTop:=0", FileKind::Settings, "0", "", false},
      {"AlwaysOnTop:=7", FileKind::Settings, "7", "", true},
      {"no settings file", FileKind::Missing, "", "", true},
      {"garbage file", FileKind::Raw, "", Garbage(), true},
      {"key without its colon", FileKind::Raw, "", "[GENERAL]\r\nAlwaysOnTop=0\r\n", true},
  };
  for (const TopmostCase& c : cases) {
    SCOPED_TRACE(c.name);
    bool started = false;
    if (c.kind == FileKind::Settings) started = StartWith(With(DemoSettings(), "AlwaysOnTop:", c.alwaysOnTop));
    else if (c.kind == FileKind::Missing) started = StartWithoutFile();
    else started = StartWithRawFile(c.raw);
    if (!started) continue;
    EXPECT_EQ(IsTopmost(Window()), c.topmost);
    // It runs: its monitoring says there is no game.
    EXPECT_TRUE(WaitUntil(
        [&] { return ReadPaintedText(Window(), kStatusSlot, {"Game Not Found"}) == "Game Not Found"; }, 5000));
    EXPECT_TRUE(program.Close()) << "the program did not end cleanly on WM_CLOSE: " << program.ExitCodeText();
    program.Stop();
  }
}

TEST_F(ProgramSettingsTest, WindowSizeFollowsTheScreensPixelsPerInch) {
  struct DpiCase {
    DWORD dpi;  // x and y alike: S = 2 * dpi
    int width, height;
    bool clientSize;  // the size is the client's (at ordinary DPI), else the window's
  };
  const DpiCase cases[] = {
      {96, 227, 328, true},    // S = 192: the skin's own size
      {97, 233, 387, false},   // S = 194: the first scaled size
      {120, 233, 387, false},  // S = 240
      {144, 233, 396, false},  // S = 288
      {145, 233, 455, false},  // S = 290
  };
  for (const DpiCase& c : cases) {
    SCOPED_TRACE("LogPixels " + std::to_string(c.dpi));
    ScopedLogPixels dpi(c.dpi);
    ASSERT_TRUE(dpi.Applied());
    EXPECT_TRUE(WriteSettingsFile(IniPath(), DemoSettings()));
    const bool started = program.Start(Exe());
    // Only processes that start while the value is set see it: put it back at
    // once for everything else on this prefix.
    dpi.Restore();
    ASSERT_TRUE(started);
    const Size size = c.clientSize ? ClientSize(Window()) : WindowSize(Window());
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
    EXPECT_TRUE(program.Close()) << "the program did not end cleanly on WM_CLOSE: " << program.ExitCodeText();
    program.Stop();
  }
}
