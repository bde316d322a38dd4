// The three action buttons: each sends its command prefix, the selected
// row's code and the quantity to the game.
#pragma once

#include "runtime/Text.h"

void OnActionButton1();
void OnActionButton2();
void OnActionButton3();

// prefix + code + " " + quantity, nothing trimmed or converted.
Text ComposeConsoleCommand(const Text& prefix, const Text& code, const Text& quantity);

// The game's console runs the command file line by line, so a line break
// (or any other control byte) in a catalogue cell would run a command of
// the file's choosing. Such a command is refused.
bool IsSendableConsoleCommand(const Text& command);
