// How the user lets the program play: auto-play on or off, Play Hint mode,
// the play speed and whether play goes on past the end of a game. Written by
// the main dialog and the settings file (app/); read here by the locating
// call and the action player, their lowest readers.
#pragma once

// One step of PlaySpeed in milliseconds.
constexpr unsigned kStepPerSpeedMs = 301;

extern bool AutoPlayActive;   // auto-play is on
extern bool PlayHintOnce;     // Play Hint mode: one move, then auto-play goes off
extern int PlaySpeed;         // 1 (fast) .. 10 (slow), default 4: steps and waits are PlaySpeed x kStepPerSpeedMs
extern bool AlwaysPlayAgain;  // default true: play on past the end-of-game element
