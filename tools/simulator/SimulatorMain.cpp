// game_simulator: a stand-in for the online game in its browser window, for
// tests and demonstrations of the assistant under Wine.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BrowserWindow.h"
#include "GameSession.h"
#include "SimLog.h"
#include "SimOptions.h"

// Returns 2 for bad options or a log that cannot be opened, 1 when the window cannot be created,
// and 0 once the message loop ends.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  sim::SimOptions options;
  std::string error;
  if (!sim::ParseSimOptions(args, options, error)) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), sim::SimUsage);
    return 2;
  }
  sim::SimLog log;
  // Without --log the file stays closed and the later Write calls do nothing.
  if (!options.logPath.empty() && !log.Open(options.logPath)) {
    std::fprintf(stderr, "cannot write %s\n", options.logPath.c_str());
    return 2;
  }
  log.Write("start", "\"seed\":" + std::to_string(options.seed) + ",\"draw\":" +
                         std::to_string(options.drawCount) + ",\"layout\":\"" +
                         (options.homeIcon ? "A" : "B") + "\",\"screen\":" + sim::JsonString(options.screen));
  // log is declared before window and so destroyed after it, which keeps it usable while the
  // window is torn down.
  sim::BrowserWindow window(options, log);
  if (!window.Create(GetModuleHandleA(nullptr))) {
    std::fprintf(stderr, "cannot create the window\n");
    return 1;
  }
  MSG msg;
  // GetMessageA gives 0 for WM_QUIT and -1 on an error; testing for > 0 ends the loop on both.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  log.Write("exit", "");
  return 0;
}
