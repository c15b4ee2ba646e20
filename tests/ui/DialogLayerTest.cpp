// The dialog layer: modal run, message map, data exchange, re-entrant
// routing, ending a dialog from inside a message pump, and date-time spans.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClassLib.h"
#include "ScreenHelpers.h"
#include "UiTestIds.h"

namespace {

// Runs real modal dialogs and checks how the library routes messages, exchanges data and ends a
// dialog. LayerDialog carries a script: OnInitDialog posts kRunScript, the handler runs the script
// inside the modal loop and then ends the dialog if the script has not. Handlers leave counts in
// members, which the tests read once DoModal has returned. FailureRecorder collects the library's
// failure reports, while CountingWnd and ForeignProc watch what passes through a chain of window
// procedures.
const UINT kRunScript = WM_APP + 41;
const UINT kCustom = WM_APP + 42;

class LayerDialog : public CDialog {
 public:
  explicit LayerDialog(std::function<void(LayerDialog&)> script, UINT templateId = IDD_LAYER_TEST)
      : CDialog(templateId), script_(std::move(script)) {
    // The combo's id is mapped as a command and, below, as a notification, so a test can tell
    // which of the two routes a message took.
    MapCommand(IDC_COMBO, [this] { ++comboCommands; });
    MapMessage(kRunScript, [this](WPARAM, LPARAM) {
      script_(*this);
      if (IsWindowVisible()) EndDialog(IDOK);  // unless the script ended it
      return 0;
    });
    MapCommand(IDC_GO, [this] { ++goClicks; });
    MapNotify(IDC_COMBO, CBN_SELCHANGE, [this] { ++selectionChanges; });
    // Makes both parameters visible in the result: 7 and 9 give 709, while swapped ones would give
    // 907.
    MapMessage(kCustom, [](WPARAM w, LPARAM l) { return static_cast<LRESULT>(w * 100 + l); });
    // A handler that sends the same window a nested message of the same kind
    // before it hands its own message on.
    MapMessage(WM_SETTEXT, [this](WPARAM, LPARAM) {
      // The flag is set before the nested call. Set after it, the inner WM_SETTEXT would come in
      // here and nest again without end.
      if (!nestedOnce) {
        nestedOnce = true;
        ::SetWindowTextA(m_hWnd, "inner");
        PumpAll();
      }
      // Has to hand on the outer message's own text, although a nested message has been through
      // this handler in the meantime.
      return Default();
    });
  }

  BOOL OnInitDialog() override {
    // The base class goes first, because combo and slider are used right below and get their
    // windows in DoDataExchange.
    const BOOL result = CDialog::OnInitDialog();
    for (const char* item : {"1 hour", "2 hour", "Never Stop"}) combo.AddString(item);
    slider.SetRange(1, 10);
    // Posted and not sent, so the script runs from the message loop after the initialization has
    // returned.
    PostMessage(kRunScript);
    return result;
  }

  void DoDataExchange(CDataExchange* dx) override {
    // The three controls are bound before the values are exchanged, since slider and combo also
    // take part in the exchange further down.
    DDX_Control(dx, IDC_GO, goButton);
    DDX_Control(dx, IDC_SLIDER, slider);
    DDX_Control(dx, IDC_COMBO, combo);
    DDX_Check(dx, IDC_CHECK, checked);
    DDX_Text(dx, IDC_EDIT, text);
    DDX_Slider(dx, IDC_SLIDER, position);
    DDX_CBIndex(dx, IDC_COMBO, selection);
    // Off unless a test asks for it, because binding an id without a control is reported as a
    // failure.
    if (bindMissingControl) DDX_Control(dx, kMissingControlId, missingControl);
  }

  void OnHScroll(UINT code, UINT pos, HWND scrollBar) override {
    lastScroll = {code, pos, scrollBar};
    CDialog::OnHScroll(code, pos, scrollBar);
  }
  void OnTimer(UINT_PTR id) override {
    // A window timer repeats until it is killed, so this keeps the count at one tick.
    KillTimer(id);
    ++timerTicks;
  }
  void OnOK() override {
    okSeen = true;
    CDialog::OnOK();
  }

  CButton goButton;
  CSliderCtrl slider;
  CComboBox combo;
  int checked = 0;
  CString text;
  int position = 1;
  // -1 is the combo box's own index for no selection.
  int selection = -1;
  int goClicks = 0;
  int selectionChanges = 0;
  int comboCommands = 0;
  bool bindMissingControl = false;
  CStatic missingControl;
  static constexpr int kMissingControlId = 9299;
  int timerTicks = 0;
  bool nestedOnce = false;
  bool okSeen = false;
  struct {
    UINT code, pos;
    HWND bar;
  } lastScroll{};

 private:
  std::function<void(LayerDialog&)> script_;
};

class ExitApp : public CWinApp {};

// Records the class library's failure reports while it lives.
class FailureRecorder {
 public:
  // Keeps the handler that was there, so that the destructor can put it back.
  FailureRecorder() { previous_ = SetClassLibFailureHandler(&Record); }
  ~FailureRecorder() {
    SetClassLibFailureHandler(previous_);
    // The list outlives the recorder, so it is emptied here for the next one.
    reports().clear();
  }
  // Static, because the handler is a plain function pointer and has no object to store the
  // messages in.
  static std::vector<std::string>& reports() {
    static std::vector<std::string> seen;
    return seen;
  }

 private:
  static void Record(const char* message) { reports().emplace_back(message); }
  ClassLibFailureHandler previous_;
};

// A subclasser that is not ours: counts the messages and hands them on.
WNDPROC g_foreignPrevious = nullptr;
int g_foreignMessages = 0;
LRESULT CALLBACK ForeignProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  ++g_foreignMessages;
  // Goes through CallWindowProcA, as Windows asks for a procedure that was returned by
  // SetWindowLongPtr.
  return ::CallWindowProcA(g_foreignPrevious, window, msg, wParam, lParam);
}

// A wrapper that counts what reaches it.
class CountingWnd : public CWnd {
 public:
  CountingWnd() {
    MapMessage(BM_GETCHECK, [this](WPARAM, LPARAM) {
      ++checksSeen;
      // Passes the question on, so the check box still answers with its real state.
      return Default();
    });
  }
  int checksSeen = 0;
};

LRESULT IsChecked(HWND box) { return ::SendMessageA(box, BM_GETCHECK, 0, 0); }

}  // namespace

TEST(DialogLayer, MessageMapRoutesCommandsNotificationsAndCustomMessages) {
  HWND sliderWindow = nullptr;
  LayerDialog dialog([&](LayerDialog& d) {
    // Copied now, because the slider's wrapper no longer holds the handle once the dialog has
    // ended.
    sliderWindow = d.slider.m_hWnd;
    ::SendMessageA(d.GetDlgItem(IDC_GO), BM_CLICK, 0, 0);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMBO, CBN_SELCHANGE), reinterpret_cast<LPARAM>(d.combo.m_hWnd));
    // This code has no handler, so selectionChanges has to stay at 1.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMBO, CBN_DROPDOWN), reinterpret_cast<LPARAM>(d.combo.m_hWnd));
    EXPECT_EQ(d.SendMessage(kCustom, 7, 9), 709);
    // WM_HSCROLL carries the scroll code in the low word and the position in the high word, here
    // 6.
    d.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 6), reinterpret_cast<LPARAM>(d.slider.m_hWnd));
    d.SetTimer(5, 1);
    // The script itself runs inside a message handler, so the timer message arrives only if the
    // script pumps.
    PumpUntil([&] { return d.timerTicks > 0; });
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.goClicks, 1);
  EXPECT_EQ(dialog.selectionChanges, 1) << "only the mapped notification code";
  EXPECT_EQ(dialog.lastScroll.code, static_cast<UINT>(TB_THUMBTRACK));
  EXPECT_EQ(dialog.lastScroll.pos, 6u);
  EXPECT_EQ(dialog.lastScroll.bar, sliderWindow);
  EXPECT_EQ(dialog.timerTicks, 1);
  EXPECT_EQ(dialog.m_hWnd, nullptr) << "the window is gone and the wrapper detached";
  EXPECT_EQ(dialog.slider.m_hWnd, nullptr);
}

TEST(DialogLayer, DataExchangeBothWays) {
  LayerDialog dialog([](LayerDialog& d) {
    d.checked = 1;
    d.text = "Quillon.wav";
    d.position = 7;
    d.selection = 2;
    // FALSE copies the members into the controls, and TRUE below copies the controls back into the
    // members.
    d.UpdateData(FALSE);
    EXPECT_EQ(::SendMessageA(d.GetDlgItem(IDC_CHECK), BM_GETCHECK, 0, 0), BST_CHECKED);
    char shown[64] = {};
    ::GetWindowTextA(d.GetDlgItem(IDC_EDIT), shown, sizeof(shown));
    EXPECT_EQ(std::string(shown), "Quillon.wav");
    EXPECT_EQ(std::string(d.combo.GetLBText(2).c_str()), "Never Stop");
    EXPECT_EQ(d.slider.GetPos(), 7);
    EXPECT_EQ(d.combo.GetCurSel(), 2);

    ::SendMessageA(d.GetDlgItem(IDC_CHECK), BM_SETCHECK, BST_UNCHECKED, 0);
    ::SetWindowTextA(d.GetDlgItem(IDC_EDIT), "C:\\sounds\\a.wav");
    // The controls now differ from the members, 3 against 7 for the slider, so the values checked
    // at the end can only have come from the second exchange.
    d.slider.SetPos(3);
    d.combo.SetCurSel(0);
    d.UpdateData(TRUE);
  });
  dialog.DoModal();
  EXPECT_EQ(dialog.checked, 0);
  EXPECT_EQ(dialog.text, "C:\\sounds\\a.wav");
  EXPECT_EQ(dialog.position, 3);
  EXPECT_EQ(dialog.selection, 0);
}

TEST(DialogLayer, GetDlgItemHandsOutAWrapper) {
  LayerDialog dialog([](LayerDialog& d) {
    d.GetDlgItem(IDC_EDIT)->SetWindowText("typed");
    EXPECT_EQ(std::string(d.GetDlgItem(IDC_EDIT)->GetWindowText().c_str()), "typed");
    d.GetDlgItem(IDC_GO)->EnableWindow(FALSE);
    EXPECT_FALSE(::IsWindowEnabled(d.GetDlgItem(IDC_GO)));  // usable as a handle
    d.GetDlgItem(IDC_GO)->EnableWindow(TRUE);
    EXPECT_TRUE(d.GetDlgItem(IDC_GO)->IsWindowEnabled());
    // The rectangle read back is in screen coordinates, so the test compares the width and not the
    // position.
    d.GetDlgItem(IDC_GO)->MoveWindow(3, 4, 50, 20);
    RECT r{};
    d.GetDlgItem(IDC_GO)->GetWindowRect(&r);
    EXPECT_EQ(r.right - r.left, 50);
    EXPECT_EQ(d.GetDlgItem(4711).GetSafeHwnd(), nullptr);  // no such control
    // The result for an unknown id can still be called: without a window behind it, EnableWindow
    // returns FALSE.
    EXPECT_FALSE(d.GetDlgItem(4711)->EnableWindow(FALSE));
  });
  dialog.DoModal();
}

TEST(DialogLayer, NestedMessageDoesNotDisturbTheOuterDefault) {
  std::string title;
  LayerDialog dialog([&](LayerDialog& d) {
    // Sends WM_SETTEXT, whose handler first sets "inner" on the same window. If Default then used
    // the nested message's parameters, the title would read "inner".
    d.SetWindowText("outer");
    title = d.GetWindowText().c_str();
  });
  dialog.DoModal();
  EXPECT_TRUE(dialog.nestedOnce);
  EXPECT_EQ(title, "outer");
}

TEST(DialogLayer, EndingTheDialogFromInsideAPump) {
  struct Case {
    const char* name;
    std::function<void(LayerDialog&)> end;
    INT_PTR result;
  };
  ExitApp app;
  const Case cases[] = {
      {"close message", [](LayerDialog& d) { d.PostMessage(WM_CLOSE); }, IDCANCEL},
      {"Enter key on the default button", [](LayerDialog& d) { d.PostMessage(WM_COMMAND, IDOK); }, IDOK},
      {"the application's exit command", [](LayerDialog& d) { d.PostMessage(WM_COMMAND, CWinApp::kAppExitCommand); },
       IDCANCEL},
  };
  for (const Case& c : cases) {
    bool endedInPump = false;
    LayerDialog dialog([&](LayerDialog& d) {
      // The exit command is the application's, so the dialog is made its main window for this run.
      // The pointer is cleared at the end of the round, before the dialog goes out of scope.
      app.m_pMainWnd = &d;
      c.end(d);
      // The script goes on after the dialog was ended inside this pump.
      endedInPump = PumpUntil([&] { return !d.IsWindowVisible(); });
      // Work that goes on after the end, as a script might do it: neither the timer nor the second
      // pump may change the result that DoModal returns.
      d.SetTimer(7, 1);
      PumpAll();
    });
    EXPECT_EQ(dialog.DoModal(), c.result) << c.name;
    EXPECT_TRUE(endedInPump) << c.name;
    // OnOK runs for the Enter case alone; the other two end with IDCANCEL and must not pass
    // through it.
    EXPECT_EQ(dialog.okSeen, c.result == IDOK) << c.name;
    app.m_pMainWnd = nullptr;
  }
}

TEST(DialogLayer, MissingTemplateIsRefused) {
  // No template has this id, so no dialog can be made and DoModal returns -1.
  LayerDialog dialog([](LayerDialog&) {}, 4321);
  EXPECT_EQ(dialog.DoModal(), -1);
}

TEST(DateTimeSpan, FormatsHoursMinutesAndSecondsOfTheDayPart) {
  struct Case {
    COleDateTimeSpan span;
    const char* expected;
  };
  // The fourth case crosses midnight and a month end: from 23:58:30 to midnight are 90 seconds,
  // and 10 more make 100, or 00:01:40. February 2026 has 28 days.
  const Case cases[] = {
      {COleDateTimeSpan(0, 1, 2, 3), "01:02:03"},
      {COleDateTimeSpan(0, 23, 59, 59), "23:59:59"},
      {COleDateTimeSpan(1, 0, 0, 1), "00:00:01"},  // after 24 hours the hours start again
      {COleDateTime(2026, 3, 1, 0, 0, 10) - COleDateTime(2026, 2, 28, 23, 58, 30), "00:01:40"},
      {COleDateTime(2026, 1, 1, 12, 0, 0) - COleDateTime(2026, 1, 1, 12, 0, 0), "00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(std::string(c.span.Format("%H:%M:%S").c_str()), c.expected);
  // %D gives the whole days, which the hours leave out, and %% stands for a percent sign.
  EXPECT_EQ(std::string(COleDateTimeSpan(2, 3, 4, 5).Format("%D days %%").c_str()), "2 days %");
  EXPECT_EQ(COleDateTime(2026, 13, 1, 0, 0, 0).m_status, COleDateTime::invalid);
}

// Code 1 is an accelerator only without a control: from a control it is one of
// the control's notifications (CBN_SELCHANGE, STN_DBLCLK, BN_PAINT) and must
// neither run the command of the control's id nor end the dialog.
TEST(DialogLayer, CodeOneFromAControlIsANotificationNotAnAccelerator) {
  struct Case {
    const char* name;
    UINT id;
    bool fromControl;
    int commandsExpected;  // of IDC_COMBO
    int selectionChangesExpected;
    bool dialogEnds;
  };
  // The rows come in pairs with the same id and code, with and without a control. For the combo,
  // the control turns a command into a selection change; for Cancel, it decides whether the dialog
  // ends.
  const Case cases[] = {
      {"combo box selection change", IDC_COMBO, true, 0, 1, false},
      {"accelerator of the combo's id", IDC_COMBO, false, 1, 0, false},
      {"selection change of a control with the Cancel id", IDCANCEL, true, 0, 0, false},
      {"accelerator for Cancel", IDCANCEL, false, 0, 0, true},
  };
  for (const Case& c : cases) {
    bool endedEarly = false;
    LayerDialog dialog([&](LayerDialog& d) {
      // WM_COMMAND carries the control's window in lParam, and zero when the message comes from a
      // menu or an accelerator.
      const LPARAM control = c.fromControl ? reinterpret_cast<LPARAM>(d.combo.m_hWnd) : 0;
      d.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, kAcceleratorCode), control);
      // Read inside the script, because the dialog is ended after the script in every case.
      endedEarly = !d.IsWindowVisible();
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.comboCommands, c.commandsExpected) << c.name;
    EXPECT_EQ(dialog.selectionChanges, c.selectionChangesExpected) << c.name;
    EXPECT_EQ(endedEarly, c.dialogEnds) << c.name;
  }
}

// Hook setters for the modal run: one the platform refuses, one whose hook
// sees the window made but routes nothing.
HHOOK WINAPI RefusedHook(int, HOOKPROC, HINSTANCE, DWORD) { return nullptr; }
LRESULT CALLBACK IdleHook(int code, WPARAM w, LPARAM l) { return ::CallNextHookEx(nullptr, code, w, l); }
// Installs a real hook but with IdleHook in place of the procedure it was given, so the window is
// made and the library never gets to see it.
HHOOK WINAPI IdleHookSetter(int kind, HOOKPROC, HINSTANCE module, DWORD thread) {
  return ::SetWindowsHookExA(kind, &IdleHook, module, thread);
}

BOOL CALLBACK CountDialogWindow(HWND window, LPARAM count) {
  char name[16] = {};
  ::GetClassNameA(window, name, sizeof(name));
  // "#32770" is the class name Windows gives its dialog boxes.
  if (std::string(name) == "#32770") ++*reinterpret_cast<int*>(count);
  // TRUE keeps the enumeration going to the next window.
  return TRUE;
}

int DialogWindowsOfThisThread() {
  int count = 0;
  ::EnumThreadWindows(::GetCurrentThreadId(), &CountDialogWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

TEST(DialogLayer, ModalRunThatCannotRouteItsWindowIsReportedAndLeavesNoWindow) {
  const struct {
    const char* name;
    DialogHookSetter setter;
  } cases[] = {{"hook refused", &RefusedHook}, {"window not routed", &IdleHookSetter}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, and its destructor empties the list, so the count of one report
    // below belongs to this case.
    FailureRecorder recorder;
    // Compared with the count after the run, so a dialog window left behind by the failed start
    // would show.
    const int windowsBefore = DialogWindowsOfThisThread();
    const DialogHookSetter previous = ReplaceDialogHookSetter(c.setter);
    bool ran = false;
    LayerDialog dialog([&](LayerDialog&) { ran = true; });
    EXPECT_EQ(dialog.DoModal(), -1);
    // Put back before the checks, so the dialogs that follow get the usual hook.
    ReplaceDialogHookSetter(previous);
    EXPECT_FALSE(ran);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(DialogWindowsOfThisThread(), windowsBefore);
    EXPECT_EQ(FailureRecorder::reports().size(), 1u);
  }
  // The platform's hook again: the dialog runs.
  bool ran = false;
  LayerDialog dialog([&](LayerDialog&) { ran = true; });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(ran);
}

TEST(DialogLayer, DataExchangeWithAMissingControlIdIsReported) {
  FailureRecorder recorder;
  LayerDialog dialog([](LayerDialog&) {});
  dialog.bindMissingControl = true;
  dialog.DoModal();
  ASSERT_EQ(FailureRecorder::reports().size(), 1u);
  // The report has to name the missing id, here 9299, so that the wrong binding can be found.
  EXPECT_NE(FailureRecorder::reports()[0].find("9299"), std::string::npos) << FailureRecorder::reports()[0];
  EXPECT_EQ(dialog.missingControl.m_hWnd, nullptr);
  EXPECT_NE(dialog.okSeen, true);

  // The same recorder serves both halves, so the first report must go before the second dialog
  // runs.
  FailureRecorder::reports().clear();
  LayerDialog complete([](LayerDialog&) {});
  complete.DoModal();
  EXPECT_TRUE(FailureRecorder::reports().empty()) << "every bound id exists";
}

// A wrapper that lets go of a window someone subclassed after it leaves their
// chain whole: their procedure still runs and the control's own procedure
// still answers; after they leave too, a new wrapper can bind the window and
// put the control's procedure back when it lets go.
TEST(DialogLayer, UnsubclassingUnderALaterSubclasserKeepsTheChain) {
  HWND box = ::CreateWindowExA(0, "BUTTON", "box", WS_POPUP | BS_AUTOCHECKBOX, 0, 0, 80, 20, nullptr, nullptr,
                               ::GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(box, nullptr);
  // Remembered before anyone subclasses the box, to be compared with the procedure in place at the
  // end.
  const auto controlProc = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(box, GWLP_WNDPROC));
  ::SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);

  auto first = std::make_unique<CountingWnd>();
  ASSERT_TRUE(first->SubclassWindow(box));
  g_foreignMessages = 0;
  // The chain is now ForeignProc, then the wrapper's routing, then the control's procedure, and a
  // message passes through all three.
  g_foreignPrevious = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ForeignProc)));
  EXPECT_EQ(IsChecked(box), BST_CHECKED);
  EXPECT_EQ(first->checksSeen, 1);

  // The wrapper is no longer in front. Writing the control's procedure back here would cut
  // ForeignProc out of the chain, so the window's procedure has to stay as it is.
  EXPECT_EQ(first->UnsubclassWindow(), box);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(box, GWLP_WNDPROC)), &ForeignProc)
      << "the later subclasser stays in front";
  const int foreignBefore = g_foreignMessages;
  EXPECT_EQ(IsChecked(box), BST_CHECKED) << "the control's own procedure still answers";
  EXPECT_GT(g_foreignMessages, foreignBefore);
  EXPECT_EQ(first->checksSeen, 1) << "the wrapper that let go sees nothing";
  // Destroys the wrapper while its routing is still in the chain, so that routing must not depend
  // on the object.
  first.reset();
  EXPECT_EQ(IsChecked(box), BST_CHECKED) << "nor does its destruction break the chain";

  CountingWnd refused;
  // Accepted, it would call itself again from inside the chain, for ever.
  ASSERT_FALSE(refused.SubclassWindow(box)) << "in front of a chain that still holds our routing";

  // The later subclasser leaves, putting back what it found.
  ::SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_foreignPrevious));
  // What was put back is the library's routing and not the control's procedure, so the box has to
  // answer through it with no wrapper attached.
  EXPECT_EQ(IsChecked(box), BST_CHECKED);

  CountingWnd second;
  // Allowed now, because no foreign procedure stands in front of the routing any more.
  ASSERT_TRUE(second.SubclassWindow(box));
  EXPECT_EQ(IsChecked(box), BST_CHECKED);
  EXPECT_EQ(second.checksSeen, 1);
  second.UnsubclassWindow();
  // Nobody subclassed the box after this wrapper, so letting go restores the procedure read at the
  // start.
  EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(box, GWLP_WNDPROC)), controlProc);
  EXPECT_EQ(IsChecked(box), BST_CHECKED);
  ::DestroyWindow(box);
}

TEST(DialogLayer, WithoutAParentTheMainWindowOwnsTheDialogWhileItRuns) {
  CWinApp app;
  ASSERT_EQ(CWinApp::Current(), &app);
  // Topmost, because the dialog can be counted on to stay above such a window only if it is owned
  // by it.
  HWND mainWindow = ::CreateWindowExA(WS_EX_TOPMOST, "Static", "Main window", WS_POPUP | WS_VISIBLE, 10, 10, 100,
                                      100, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(mainWindow, nullptr);
  CWnd main;
  // Gives the wrapper its window, so that m_pMainWnd leads to a real handle.
  ASSERT_TRUE(main.SubclassWindow(mainWindow));
  app.m_pMainWnd = &main;

  HWND owner = nullptr;
  bool mainEnabled = true;
  LayerDialog dialog([&](LayerDialog& d) {
    // Read while the dialog runs: afterwards its window is gone and the main window is enabled
    // again.
    owner = ::GetWindow(d.m_hWnd, GW_OWNER);
    mainEnabled = ::IsWindowEnabled(mainWindow) != FALSE;
  });
  dialog.DoModal();
  EXPECT_EQ(owner, mainWindow) << "an options or About box must stay above the always-on-top main window";
  EXPECT_FALSE(mainEnabled) << "the main window takes no input while the dialog runs";
  EXPECT_TRUE(::IsWindowEnabled(mainWindow));

  // The main dialog itself is the main window: it has no owner.
  LayerDialog mainDialog([&](LayerDialog& d) { owner = ::GetWindow(d.m_hWnd, GW_OWNER); });
  app.m_pMainWnd = &mainDialog;
  mainDialog.DoModal();
  EXPECT_EQ(owner, nullptr);

  // The application must not keep a pointer to mainDialog, which goes out of scope at the end of
  // the test.
  app.m_pMainWnd = nullptr;
  // Lets go before the window is destroyed, so the wrapper is not left attached to a dead window.
  main.UnsubclassWindow();
  ::DestroyWindow(mainWindow);
}
