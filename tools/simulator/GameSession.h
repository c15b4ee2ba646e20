// The simulated game: which screen shows, the Klondike table behind it (the
// shared Klondike model), and what each gesture of the mouse does. Gestures
// arrive in page pixels; the model and the log work in window-relative
// pixels (page + PageOffset), as the assistant does.
#pragma once

#include <deque>
#include <random>

#include "KlondikeModel.h"
#include "SceneState.h"
#include "SimGeometry.h"
#include "SimLog.h"
#include "SimOptions.h"

namespace sim {

class GameSession {
 public:
  GameSession(const SimOptions& options, SimLog& log);

  const Scene& CurrentScene() const { return scene_; }

  // Each returns true when the picture changed.
  bool OnClick(int x, int y);
  // The second click of a double click (after OnClick for the first).
  bool OnDoubleClick(int x, int y);
  // A card let go of where it was picked up goes back: no move.
  bool OnDrag(int x1, int y1, int x2, int y2);
  // The page lost the mouse while a button was down (another window took
  // it): the gesture under way ends without effect, the card stays.
  void OnGestureCancelled(int x, int y, bool dragging);
  // A press let go of off the page (over the browser's frame or beyond it,
  // the page still holding the mouse): whatever it picked up goes back.
  void OnReleasedOffPage(int x1, int y1, int x2, int y2);
  // The time stamp of the press the next gesture line reports (the window
  // system's own, as input hooks see it), so a test can tell which press a
  // line belongs to.
  void SetPressTime(unsigned long time) { pressTime_ = time; }
  // A revealed prize on the choice screen leads on to the reward screen.
  bool RevealPending() const { return scene_.revealedMarker >= 0; }
  bool FinishReveal();

  // The anchor of the screen showing, window-relative (the point the
  // assistant should find).
  Pt WindowAnchor() const;
  const KlondikeModel& Model() const { return model_; }

  // With a scripted next scene, leaving a screen or a game only raises
  // NextSceneWanted; the window then shows the scenario's next scene.
  void SetScriptedNext(bool scripted) { scriptedNext_ = scripted; }
  bool NextSceneWanted() const { return nextSceneWanted_; }

 private:
  bool ClickTable(int x, int y);
  bool ClickScreen(int x, int y);
  void ShowScreen(int mode);
  void NewGame();
  void SetScene(const std::string& name);
  void EndGame(bool won);
  void LeaveScreen();
  void SyncTable();
  void LogBoard();
  void LogGesture(const char* kind, int x, int y, int x2, int y2, const char* result);
  int Score() const;

  SimOptions options_;
  SimLog& log_;
  KlondikeModel model_;
  Scene scene_;
  std::deque<int> pendingScreens_;
  std::mt19937 bonusRng_;
  std::uint32_t gameSeed_;
  int gameNumber_ = 0;
  unsigned long pressTime_ = 0;
  int bonus_ = 0;
  bool gameOver_ = false;
  bool tableDealt_ = false;
  bool lastClickActed_ = false;
  bool scriptedNext_ = false;
  bool nextSceneWanted_ = false;
};

}  // namespace sim
