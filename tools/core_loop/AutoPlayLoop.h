// The assistant's core loop without its dialog: the auto-play step on window
// timers, as the main dialog runs it (monitoring 104, auto-play 105, keeping
// the game in front 109, the worker's move 112), with the statistics rule that
// counts finished games. It drives a GameScreen and an Engine and notes every
// action list that sent no input.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "CString.h"
#include "Engine.h"
#include "GameScreen.h"

struct LoopFigures {
  int games = 0;          // end-of-game screens counted
  int won = 0;            // WonCount when the run ended
  int moves = 0;          // card moves played (action 26 with input sent)
  int elementClicks = 0;  // screen elements clicked (actions 0-25 with input sent)
  int steps = 0;          // auto-play steps run
  std::vector<std::string> skipped;  // action lists that sent nothing, with why
};

class AutoPlayLoop {
 public:
  AutoPlayLoop(GameScreen& screen, Engine& engine);
  ~AutoPlayLoop();
  AutoPlayLoop(const AutoPlayLoop&) = delete;
  AutoPlayLoop& operator=(const AutoPlayLoop&) = delete;

  // Locates the game (waiting up to locateWaitMs for it), switches auto-play on
  // and pumps messages until `games` games were counted or timeoutMs passed.
  // False when the game was never found or the time ran out.
  bool Run(int games, int playSpeed, DWORD locateWaitMs, DWORD timeoutMs);
  // Prints every step: the screen state, the board read, the actions.
  void SetTrace(bool on) { trace_ = on; }
  // Saves the game window's capture as <folder>\table-N.bmp once game N has
  // seen kShotAfterMoves moves, and as <folder>\game-N.bmp at its end.
  void SetShotFolder(const std::string& folder) { shotFolder_ = folder; }
  const LoopFigures& Figures() const { return figures_; }
  HWND Window() const { return window_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void OnTimer(UINT_PTR id);
  void AutoPlayStep();
  void UpdateStatistics(const CString& state);
  void Play(const ActionList& actions);
  void SwitchAutoPlayOff();
  void Finish();
  void SaveShot(const char* kind, int game) const;

  GameScreen& screen_;
  Engine& engine_;
  HWND window_ = nullptr;
  bool readyForStep_ = true;
  bool graceWait_ = false;
  bool inGame_ = true;
  bool finished_ = false;
  bool trace_ = false;
  int targetGames_ = 1;
  int movesAtGameStart_ = 0;
  bool tableShotTaken_ = false;
  std::string shotFolder_;
  LoopFigures figures_;
};
