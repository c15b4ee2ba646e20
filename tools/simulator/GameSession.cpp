/*
 * Plays the game behind the page: gestures in page coordinates become moves of model_ or changes
 * of screen, and scene_ describes what is to be drawn. OnClick, OnDoubleClick and OnDrag return
 * true when the scene changed, which tells the window to redraw. After a move SyncTable copies the
 * model into scene_.table and LogBoard writes that copy, so the order matters. EndGame fills
 * pendingScreens_ with the screens that follow a game; LeaveScreen shows them one by one, then
 * deals again or returns to the game that was left.
 */
#include "GameSession.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "SceneLayout.h"

namespace sim {
namespace {

// A drop this close to where the card was picked up puts it back on its own
// place (the pointer wanders a pixel or two on the way back).
constexpr int kDropOnItsPlace = 4;

Box Grow(const Box& b, int d) { return Box{b.l - d, b.t - d, b.r + d, b.b + d}; }

Box Union(const Box& a, const Box& b) {
  return Box{std::min(a.l, b.l), std::min(a.t, b.t), std::max(a.r, b.r), std::max(a.b, b.b)};
}

// The table's own rectangles, relative to the anchor, where the assistant
// clicks elements 11 (won banner) and 15 (give up).
Box AnchorBox(int l, int t, int r, int b) {
  return Box{TableAnchor.x + l, TableAnchor.y + t, TableAnchor.x + r, TableAnchor.y + b};
}

std::string CardCode(const SimCard& c) {
  std::string s(1, card::RankLetter(c.rank));
  s += c.suit;
  return s;
}

std::string CardJson(const SimCard& c, bool readable, Pt readPoint) {
  std::string s = "{\"card\":\"" + CardCode(c) + "\",\"up\":" + (c.faceUp ? "true" : "false");
  // PageOffset is added below to turn page into window coordinates; taking it off here makes an
  // unreadable card come out as -1, -1.
  if (!readable) readPoint = Pt{-1 - PageOffset.x, -1 - PageOffset.y};
  s += ",\"x\":" + std::to_string(readPoint.x + PageOffset.x) +
       ",\"y\":" + std::to_string(readPoint.y + PageOffset.y) + "}";
  return s;
}

SimCard ToSim(const ModelCard& m) { return SimCard{m.rank, m.suit, m.faceUp}; }

// The model counts in window coordinates, the session in page coordinates. The anchor is shifted
// by PageOffset here, and for the same reason each point passed to model_ has PageOffset added.
KlondikeOptions ModelOptions(const SimOptions& o) {
  KlondikeOptions k;
  k.drawCount = o.drawCount;
  k.redealLimit = o.redealLimit;
  k.anchorX = TableAnchor.x + PageOffset.x;
  k.anchorY = TableAnchor.y + PageOffset.y;
  k.windowWidth = o.width;
  k.windowHeight = o.height;
  k.faceDownSpacing = FaceDownStep;
  return k;
}

}  // namespace

GameSession::GameSession(const SimOptions& options, SimLog& log)
    : options_(options), log_(log), model_(ModelOptions(options)), bonusRng_(options.seed),
      gameSeed_(options.seed) {
  scene_.homeIcon = options.homeIcon;
  scene_.hover = options.hover;
  scene_.markerCount = options.markers;
  if (options.screen == "gallery") {
    scene_.kind = ScreenKind::Gallery;
    scene_.mode = 0;
    log_.Write("screen", "\"mode\":0,\"name\":\"gallery\"");
    return;
  }
  // A screen other than gallery and table has to be a number, as std::stoi throws on other text.
  const int mode = (options.screen == "table") ? 11 : std::stoi(options.screen);
  if (mode == 11) {
    NewGame();
    if (!options.tableScene.empty()) SetScene(options.tableScene);
  } else {
    scene_.variant = options.variant;
    ShowScreen(mode);
  }
}

Pt GameSession::WindowAnchor() const {
  Pt a{0, 0};
  switch (scene_.kind) {
    case ScreenKind::Table: a = TableAnchor; break;
    case ScreenKind::Notice: a = NoticeAnchor; break;
    case ScreenKind::Dialog: a = DialogAnchor(scene_.mode); break;
    case ScreenKind::Reward: a = RewardAnchor; break;
    case ScreenKind::Choice: a = ChoiceAnchor; break;
    case ScreenKind::Gallery: return Pt{0, 0};
  }
  return Pt{a.x + PageOffset.x, a.y + PageOffset.y};
}

void GameSession::ShowScreen(int mode) {
  scene_.mode = mode;
  scene_.revealedMarker = -1;
  switch (mode) {
    case 1: scene_.kind = ScreenKind::Notice; break;
    case 8: scene_.kind = ScreenKind::Reward; break;
    case 10: scene_.kind = ScreenKind::Choice; break;
    case 11: scene_.kind = ScreenKind::Table; break;
    default: scene_.kind = ScreenKind::Dialog; break;
  }
  // Needs scene_.kind as set above. scene_.variant is the caller's to set before the call, as the
  // log line reports it.
  const Pt a = WindowAnchor();
  log_.Write("screen", "\"mode\":" + std::to_string(mode) + ",\"variant\":" + std::to_string(scene_.variant) +
                           ",\"anchor\":[" + std::to_string(a.x) + "," + std::to_string(a.y) + "]");
}

void GameSession::NewGame() {
  // The first game uses the seed as given, each later one the next: seed 7 deals 7, 8, 9.
  if (tableDealt_) ++gameSeed_;
  tableDealt_ = true;
  ++gameNumber_;
  model_.Deal(gameSeed_);
  bonus_ = 0;
  gameOver_ = false;
  scene_.table = TableView();
  scene_.table.powerUps[0] = options_.powerUps[0];
  scene_.table.powerUps[1] = options_.powerUps[1];
  scene_.variant = 0;
  log_.Write("deal", "\"game\":" + std::to_string(gameNumber_) + ",\"seed\":" + std::to_string(gameSeed_) +
                         ",\"draw\":" + std::to_string(options_.drawCount) +
                         ",\"redeals\":" + std::to_string(options_.redealLimit));
  const int stockX = TableAnchor.x + StockRel.x + PageOffset.x + 40;
  const int stockY = TableAnchor.y + StockRel.y + PageOffset.y + 60;
  // Clicks a point on the stock once for each draw asked for and stops when the stock is empty, as
  // a further click would ask for a redeal.
  for (int i = 0; i < options_.draws && !model_.Stock().empty(); ++i) model_.Click(stockX, stockY);
  ShowScreen(11);
  SyncTable();
  LogBoard();
}

// Set tables that show the table's rarer marks at once.
void GameSession::SetScene(const std::string& name) {
  std::vector<ModelCard> columns[7], stock, waste, foundations[4];
  if (name == "moves") {
    // A small table with a move of every kind at hand.
    columns[0] = {ModelCard{2, 'C', false}, ModelCard{13, 'S', true}};
    columns[1] = {ModelCard{12, 'H', true}};
    columns[2] = {ModelCard{1, 'D', true}};
    columns[3] = {ModelCard{5, 'C', false}};
    columns[5] = {ModelCard{7, 'C', true}};
    columns[6] = {ModelCard{8, 'D', true}};
    stock = {ModelCard{3, 'S', false}, ModelCard{4, 'H', false}, ModelCard{9, 'S', false}};
  } else if (name == "cards") {
    // Every rank and suit face up: seven full columns of King down to Ace,
    // a waste fan and four foundations.
    const char pairs[7][2] = {{'S', 'H'}, {'H', 'S'}, {'C', 'D'}, {'D', 'C'}, {'S', 'D'}, {'C', 'H'}, {'H', 'C'}};
    // The rank's parity picks the suit, so colours alternate: column 0 starts with the King of
    // hearts (13 % 2 = 1) and the Queen of spades (12 % 2 = 0).
    for (int c = 0; c < 7; ++c)
      for (int r = 13; r >= 1; --r) columns[c].push_back(ModelCard{r, pairs[c][r % 2], true});
    waste = {ModelCard{7, 'D', true}, ModelCard{10, 'S', true}, ModelCard{12, 'D', true}};
    foundations[0] = {ModelCard{11, 'C', true}};
    foundations[1] = {ModelCard{5, 'D', true}};
    foundations[2] = {ModelCard{10, 'H', true}};
    foundations[3] = {ModelCard{1, 'S', true}};
  } else if (name == "won") {
    const char suits[4] = {'C', 'D', 'H', 'S'};
    for (int k = 0; k < 4; ++k)
      for (int r = 1; r <= 13; ++r) foundations[k].push_back(ModelCard{r, suits[k], true});
  } else {
    // Column 0 shows only backs, the stock is empty with the redeal mark, a
    // three-card waste fan carries the gold bar.
    columns[0] = {ModelCard{5, 'C', false}, ModelCard{9, 'H', false}};
    columns[1] = {ModelCard{13, 'S', true}, ModelCard{12, 'H', true}};
    columns[2] = {ModelCard{10, 'D', true}};
    columns[4] = {ModelCard{2, 'S', false}, ModelCard{7, 'C', true}};
    waste = {ModelCard{3, 'H', true}, ModelCard{8, 'D', true}, ModelCard{4, 'S', true}};
    foundations[0] = {ModelCard{1, 'C', true}};
  }
  model_.SetTable(columns, stock, waste, foundations);
  SyncTable();
  // Names matched by no branch get the same cards as marks, but no gold bar.
  scene_.table.goldBar = name == "marks";
  log_.Write("table_scene", "\"name\":" + JsonString(name));
  if (model_.IsWon()) EndGame(true);
  LogBoard();
}

// A fresh deal scores 0. One card on a foundation and two turned give 10 * 1 + 5 * (21 - 19) = 20
// before bonus_. A set table counts backs it did not start with as turned: the won table gives 520
// + 105 = 625.
int GameSession::Score() const {
  int faceDown = 0;
  for (int c = 0; c < 7; ++c)
    for (const ModelCard& m : model_.Column(c)) faceDown += m.faceUp ? 0 : 1;
  // Cards turned count even after they leave the columns: 21 lie face down
  // after the deal.
  return 10 * model_.FoundationCardCount() + 5 * (21 - faceDown) + bonus_;
}

// Copies the cards, counts and score from the model; the banner, end button, gold bar and
// power-ups live in the view alone and stay as they are.
void GameSession::SyncTable() {
  TableView& t = scene_.table;
  for (int c = 0; c < 7; ++c) {
    t.columns[c].clear();
    for (const ModelCard& m : model_.Column(c)) t.columns[c].push_back(ToSim(m));
  }
  for (int k = 0; k < 4; ++k) {
    t.foundations[k].clear();
    for (const ModelCard& m : model_.Foundation(k)) t.foundations[k].push_back(ToSim(m));
  }
  const auto& waste = model_.Waste();
  int shown = 0;
  if (!waste.empty()) {
    // The width of the fan is read off from where the model places the top waste card: a match
    // with WasteRelX[2] means three cards show, and no match leaves one.
    const int rel = model_.WasteTopPoint().x - (TableAnchor.x + PageOffset.x) - 13;
    shown = 1;
    for (int s = 0; s < 3; ++s)
      if (WasteRelX[s] == rel) shown = s + 1;
    shown = std::min<int>(shown, static_cast<int>(waste.size()));
  }
  t.waste.clear();
  // The last cards are the ones in view: of 5 with 3 shown, indices 2, 3 and 4. An empty waste has
  // shown 0 and adds nothing.
  for (size_t i = waste.size() - shown; i < waste.size(); ++i) t.waste.push_back(ToSim(waste[i]));
  t.stockCount = static_cast<int>(model_.Stock().size());
  t.redealAvailable = model_.ReadScreenState()[20] == 'X';
  t.score = Score();
}

void GameSession::LogBoard() {
  const TableView& t = scene_.table;
  std::string s = "\"game\":" + std::to_string(gameNumber_) + ",\"columns\":[";
  for (int c = 0; c < 7; ++c) {
    if (c) s += ",";
    s += "[";
    const auto& col = t.columns[c];
    int firstUp = -1;
    for (int k = 0; k < static_cast<int>(col.size()); ++k) {
      if (firstUp < 0 && col[k].faceUp) firstUp = k;
      const Box b = ColumnCardBox(col, c, k);
      // Face-up cards count as readable up to the thirteenth place from the first of them: with
      // firstUp 2 those are k 2 to 14.
      const bool readable = col[k].faceUp && k - firstUp < 13;
      if (k) s += ",";
      s += CardJson(col[k], readable, Pt{b.l + ColumnCardReadPoint.x, b.t + ColumnCardReadPoint.y});
    }
    s += "]";
  }
  s += "],\"waste\":[";
  for (size_t i = 0; i < t.waste.size(); ++i) {
    const Box b = WasteBox(static_cast<int>(i));
    const bool top = i + 1 == t.waste.size();
    if (i) s += ",";
    s += CardJson(t.waste[i], top, Pt{b.l + WasteCardReadPoint.x, b.t + WasteCardReadPoint.y});
  }
  s += "],\"foundations\":[";
  for (int k = 0; k < 4; ++k) {
    if (k) s += ",";
    s += "[";
    if (!t.foundations[k].empty()) {
      const Box b = FoundationBox(k);
      s += CardJson(t.foundations[k].back(), true,
                    Pt{b.l + FoundationCardReadPoint.x, b.t + FoundationCardReadPoint.y});
    }
    s += "]";
  }
  s += "],\"stock\":" + std::to_string(t.stockCount) +
       ",\"redeal_mark\":" + (t.redealAvailable ? "true" : "false") +
       ",\"score\":" + std::to_string(t.score) + ",\"power_ups\":[" + std::to_string(t.powerUps[0]) + "," +
       std::to_string(t.powerUps[1]) + "],\"gold_bar\":" + (t.goldBar ? "true" : "false") +
       ",\"won\":" + (model_.IsWon() ? "true" : "false");
  log_.Write("board", s);
}

// An x2 and y2 of -1 mean that there is no second point. Callers log before LeaveScreen or EndGame
// changes the scene, so the mode is that of the screen the gesture hit.
void GameSession::LogGesture(const char* kind, int x, int y, int x2, int y2, const char* result) {
  std::string s = "\"kind\":" + JsonString(kind) + ",\"mode\":" + std::to_string(scene_.mode) +
                  ",\"x\":" + std::to_string(x + PageOffset.x) + ",\"y\":" + std::to_string(y + PageOffset.y);
  if (x2 != -1 || y2 != -1)
    s += ",\"x2\":" + std::to_string(x2 + PageOffset.x) + ",\"y2\":" + std::to_string(y2 + PageOffset.y);
  s += ",\"result\":" + JsonString(result) + ",\"press_time\":" + std::to_string(pressTime_);
  log_.Write("gesture", s);
}

void GameSession::EndGame(bool won) {
  gameOver_ = true;
  log_.Write(won ? "won" : "gave_up", "\"game\":" + std::to_string(gameNumber_));
  // Rebuilds the queue: end screen 4 with afterGame 8 gives 4, then 8, and the empty queue after
  // them leads to a new game. An end screen of 11 means the table itself, with a button in place
  // of a screen.
  pendingScreens_.clear();
  if (options_.endScreen != 11) pendingScreens_.push_back(options_.endScreen);
  for (int m : options_.afterGame) pendingScreens_.push_back(m);
  scene_.table.wonBanner = won;
  scene_.table.endButton = options_.endScreen == 11;
  // A game given up leaves the table at once; a won one waits for a click on the banner, and with
  // the end button either kind waits for a click.
  if (!won && options_.endScreen != 11) LeaveScreen();
}

// Leaves the screen showing for the next one queued, or for the table: a new
// game when the last one is over, else the game that was left.
void GameSession::LeaveScreen() {
  // The window replaces this whole session with the next scene, so the queue is left alone.
  if (scriptedNext_) {
    nextSceneWanted_ = true;
    return;
  }
  if (!pendingScreens_.empty()) {
    const int next = pendingScreens_.front();
    pendingScreens_.pop_front();
    // Set before ShowScreen logs it. The choice screen takes 0 or 1, so option 3 becomes 3 % 2 =
    // 1; the reward screen takes the option as it is and other screens take 0.
    scene_.variant = next == 10 ? options_.variant % 2 : (next == 8 ? options_.variant : 0);
    ShowScreen(next);
    return;
  }
  // When a dealt game is not over, the model still holds its cards and the table comes back as it
  // was.
  if (gameOver_ || !tableDealt_) {
    NewGame();
  } else {
    ShowScreen(11);
    LogBoard();
  }
}

bool GameSession::OnClick(int x, int y) {
  lastClickActed_ = false;
  if (scene_.kind == ScreenKind::Gallery) return false;
  const bool changed = scene_.kind == ScreenKind::Table ? ClickTable(x, y) : ClickScreen(x, y);
  lastClickActed_ = changed;
  return changed;
}

bool GameSession::ClickScreen(int x, int y) {
  Box button{0, 0, -1, -1};
  switch (scene_.kind) {
    case ScreenKind::Notice: button = NoticeButtonBox(); break;
    case ScreenKind::Dialog: button = DialogButtonBox(scene_.mode); break;
    case ScreenKind::Reward:
      button = Union(RewardBarBox(scene_.homeIcon, scene_.variant), RewardButtonBox(scene_.homeIcon));
      break;
    case ScreenKind::Choice: {
      if (RevealPending()) break;
      for (int k = 0; k < scene_.markerCount; ++k) {
        if (Grow(ChoiceMarkerBox(k, scene_.variant == 1), 4).Contains(x, y)) {
          scene_.revealedMarker = k;
          LogGesture("click", x, y, -1, -1, "marker");
          return true;
        }
      }
      break;
    }
    default: break;
  }
  if (Grow(button, 4).Contains(x, y)) {
    LogGesture("click", x, y, -1, -1, "button");
    // Leaving either of these screens ends the game under way, so LeaveScreen deals a new one once
    // the queue is empty.
    if ((scene_.mode == 4 || scene_.mode == 6) && !gameOver_) gameOver_ = true;
    LeaveScreen();
    return true;
  }
  LogGesture("click", x, y, -1, -1, "none");
  return false;
}

bool GameSession::FinishReveal() {
  if (!RevealPending()) return false;
  scene_.revealedMarker = -1;
  // Put in front, so the reward comes before the screens still waiting.
  pendingScreens_.push_front(8);
  LeaveScreen();
  return true;
}

// The tests run from top to bottom and the first hit wins. Banner, buttons, power-ups and gold bar
// are settled in the view; only the stock and columns with a face-down front card reach
// model_.Click.
bool GameSession::ClickTable(int x, int y) {
  TableView& t = scene_.table;
  const int wx = x + PageOffset.x, wy = y + PageOffset.y;
  if (t.wonBanner && (AnchorBox(194, -346, 267, -320).Contains(x, y) || WonBannerBox().Contains(x, y))) {
    t.wonBanner = false;
    LogGesture("click", x, y, -1, -1, "won_banner");
    // With the end button showing, a click on the banner just hides it and the button leads on.
    if (!t.endButton) LeaveScreen();
    return true;
  }
  if (t.endButton) {
    if (Grow(EndButtonBox(), 4).Contains(x, y)) {
      t.endButton = false;
      t.wonBanner = false;
      LogGesture("click", x, y, -1, -1, "next_game");
      LeaveScreen();
      return true;
    }
    LogGesture("click", x, y, -1, -1, "none");
    return false;
  }
  for (int which = 0; which < 2; ++which) {
    if (t.powerUps[which] > 0 && Grow(PowerUpBox(which), 4).Contains(x, y)) {
      --t.powerUps[which];
      bonus_ += 25;
      t.score = Score();
      LogGesture("click", x, y, -1, -1, which == 0 ? "power_up_1" : "power_up_2");
      LogBoard();
      return true;
    }
  }
  if (Grow(GiveUpBox(), 2).Contains(x, y)) {
    LogGesture("click", x, y, -1, -1, "give_up");
    EndGame(false);
    return true;
  }
  if (t.goldBar && Grow(GoldBarBox(), 3).Contains(x, y)) {
    t.goldBar = false;
    bonus_ += 20;
    t.score = Score();
    LogGesture("click", x, y, -1, -1, "gold_bar");
    LogBoard();
    return true;
  }
  // A single click draws from the stock, redeals, or turns a face-down front
  // card; face-up cards wait for a double click.
  bool act = Box{TableAnchor.x + 54, TableAnchor.y - 470, TableAnchor.x + 152, TableAnchor.y - 348}.Contains(x, y);
  for (int c = 0; c < 7 && !act; ++c) {
    const auto& col = t.columns[c];
    // A column counts when its front card is face down, and then a click on any of its cards will
    // do, not just on the front one.
    if (col.empty() || col.back().faceUp) continue;
    for (int k = 0; k < static_cast<int>(col.size()); ++k)
      if (ColumnCardBox(col, c, k).Contains(x, y)) act = true;
  }
  if (!act) {
    LogGesture("click", x, y, -1, -1, "none");
    return false;
  }
  const size_t stockBefore = model_.Stock().size();
  const PlayResult r = model_.Click(wx, wy);
  const bool moved = r == PlayResult::Moved;
  LogGesture("click", x, y, -1, -1, moved ? "moved" : (r == PlayResult::Illegal ? "illegal" : "missed"));
  if (!moved) return false;
  // A redeal makes the stock grow and a turned card leaves it alone, so a smaller stock means a
  // draw. The 1 in 30 chance is rolled for draws only, so the same seed and draws bring the bonus
  // at the same places.
  if (model_.Stock().size() < stockBefore) {
    // The rare bonus comes with a draw and goes with the next one.
    t.goldBar = std::uniform_int_distribution<int>(0, 29)(bonusRng_) == 0;
  }
  SyncTable();
  LogBoard();
  return true;
}

bool GameSession::OnDoubleClick(int x, int y) {
  if (scene_.kind != ScreenKind::Table) {
    // The second click of a double click on a screen acts like a click unless
    // the first one already did.
    if (lastClickActed_ || scene_.kind == ScreenKind::Gallery) {
      LogGesture("double_click", x, y, -1, -1, "none");
      lastClickActed_ = false;
      return false;
    }
    return OnClick(x, y);
  }
  // The first click already drew or turned a card; playing the second press too would make two
  // moves of one double click.
  if (lastClickActed_ || gameOver_) {
    LogGesture("double_click", x, y, -1, -1, "none");
    lastClickActed_ = false;
    return false;
  }
  const PlayResult r = model_.Click(x + PageOffset.x, y + PageOffset.y);
  const bool moved = r == PlayResult::Moved;
  LogGesture("double_click", x, y, -1, -1, moved ? "moved" : (r == PlayResult::Illegal ? "illegal" : "missed"));
  if (!moved) return false;
  SyncTable();
  LogBoard();
  if (model_.IsWon()) EndGame(true);
  return true;
}

bool GameSession::OnDrag(int x1, int y1, int x2, int y2) {
  lastClickActed_ = false;
  if (scene_.kind != ScreenKind::Table || gameOver_) {
    LogGesture("drag", x1, y1, x2, y2, "none");
    return false;
  }
  // The window also reports a drag when the pointer went away and came back: up to 4 off on both
  // axes counts as returned, 5 on one axis goes to the model.
  if (std::abs(x2 - x1) <= kDropOnItsPlace && std::abs(y2 - y1) <= kDropOnItsPlace) {
    LogGesture("drag", x1, y1, x2, y2, "returned");
    return false;
  }
  const PlayResult r = model_.Drag(x1 + PageOffset.x, y1 + PageOffset.y, x2 + PageOffset.x, y2 + PageOffset.y);
  const bool moved = r == PlayResult::Moved;
  LogGesture("drag", x1, y1, x2, y2, moved ? "moved" : (r == PlayResult::Illegal ? "illegal" : "missed"));
  if (!moved) return false;
  SyncTable();
  LogBoard();
  return true;
}

void GameSession::OnGestureCancelled(int x, int y, bool dragging) {
  lastClickActed_ = false;
  LogGesture(dragging ? "drag" : "press", x, y, -1, -1, "cancelled");
}

void GameSession::OnReleasedOffPage(int x1, int y1, int x2, int y2) {
  lastClickActed_ = false;
  // Logged as a drag even if a press barely slipped over the page's edge; model_ is not asked, so
  // no card moves.
  LogGesture("drag", x1, y1, x2, y2, "returned");
}

}  // namespace sim
