// The application object and the process-wide values of the program's own
// (the shared boards, captures and flags of the lower layers are defined
// where they belong).
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <cstdint>

#include "ClassLib.h"

class CBrenlowApp : public CWinApp {
 public:
  CBrenlowApp();
  ~CBrenlowApp() override;
  // Runs the main dialog modally; FALSE, so the program ends with it.
  BOOL InitInstance() override;
};

extern CBrenlowApp theApp;

// When Play Hint was pressed (the system tick count in milliseconds).
extern std::uint32_t HintStartTick;
// The notification-area icon's record, filled once by the main dialog's start.
extern NOTIFYICONDATAA TrayIconData;
// The icon's id in TrayIconData; its messages name it in their first parameter.
constexpr UINT kTrayIconId = 1;
// The options dialog's browse and play button icons (16 x 16) are loaded by
// the main dialog's start.
#include "OptionsIcons.h"
