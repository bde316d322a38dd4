// The entry of the game console bridge: hands one console command to the
// running game through the command file JX in the game's folder and the
// game's console, then brings the main window back to the front.
#pragma once

#include "runtime/Text.h"

// Reports its own two failures (no game window, no game folder) in message
// boxes; blocks the calling thread for the key sequence's pauses (1.2 s).
void RunConsoleCommand(const Text& command);
