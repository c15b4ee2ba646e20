// CSkinDialog: a dialog whose whole background is a bitmap skin, with four
// picture buttons (AutoPlay, Play Hint, Show Hint, Collapse) and six short
// texts drawn over the skin at places measured from the client area's
// bottom-right corner.
#pragma once

#include <windows.h>

#include <memory>

#include "CBitmapBtn.h"
#include "ClassLib.h"

// Control ids of the four buttons in the skinned dialog's template.
enum SkinButtonId : UINT {
  kAutoPlayButtonId = 1003,
  kShowHintButtonId = 1004,
  kPlayHintButtonId = 1005,
  kCollapseButtonId = 1006,
};

// The six texts over the skin: white ones on the bottom strip, black ones in
// two rows of two above it.
enum TextSlot : UINT {
  kStatusSlot = 0,      // game not found, searching, thinking, playing, monitoring
  kClockSlot = 1,       // elapsed auto-play time
  kGamesSlot = 2,       // number of games
  kScreenInfoSlot = 3,  // screen information while a bug report is prepared
  kTokensSlot = 4,      // tokens
  kWonSlot = 5,         // games won
};
const int kTextSlotCount = 6;
// Where text slot `slot` (0..5) is drawn in a client area of width x height;
// an empty rectangle for a slot out of range.
RECT TextSlotRect(int slot, int width, int height);
// The colour of a slot's text: white on the status strip, black above it.
COLORREF TextSlotColour(int slot);

class CSkinDialog : public CDialog {
 public:
  CSkinDialog(UINT templateId, UINT skinId, CWnd* parent = nullptr);
  ~CSkinDialog() override;

  // Sets the text of a slot (0..5); FALSE and no change for another index.
  // With redraw the slot's rectangle is repainted.
  BOOL SetSkinText(UINT index, const char* text, BOOL redraw = TRUE);
  // AutoPlay's pictures for on/off, and which hint buttons may be pressed.
  virtual void ShowAutoPlayState(BOOL on);
  // Collapse's pictures for the expanded or collapsed window.
  virtual void ShowCollapseState(BOOL expanded);
  // Makes the texts' font: points at a fixed 96 pixels per inch.
  void CreateTextFont(const CString& faceName, int points, BOOL bold, BOOL italic);
  // CreateTextFont's weight and slant, named at the call.
  static constexpr BOOL kBold = TRUE;
  static constexpr BOOL kRegularWeight = FALSE;
  static constexpr BOOL kItalic = TRUE;
  static constexpr BOOL kUpright = FALSE;

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnSize(UINT type, int cx, int cy) override;

  CBitmapBtn m_autoPlayButton;
  CBitmapBtn m_playHintButton;
  CBitmapBtn m_showHintButton;
  CBitmapBtn m_collapseButton;
  std::unique_ptr<CFont> m_textFont;
  CString m_texts[kTextSlotCount];
  RECT m_textRects[kTextSlotCount] = {};
  CBitmap m_skin;
  RECT m_clientRect{};
  int m_expanded = 0;
  // The skin row painted at the top of the client area while collapsed.
  int m_collapseOffset = 0;
};
