// The two user choices the engine reads. Both are written by the settings
// file's reader and the options dialog (app/settings, app/options); they are
// declared here because the engine is their lowest reader.
#pragma once

// 1: the engine never returns the two power-up actions. Read from the
// settings file only after the options dialog was confirmed in this run, so
// it is 0 at every start.
extern bool DoNotUsePowers;
// Set when the options dialog is confirmed; Engine::Step consumes it as a
// change of the table, and while it is set the settings reader also reads
// DoNotUsePowers.
extern bool OptionsChanged;
