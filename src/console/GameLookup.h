// Finding the running game: the folder of its executable, from the process
// list. (Its window is found with win::FindWindowExA.)
#pragma once

#include "platform/WinTypes.h"
#include "runtime/Text.h"

inline constexpr const char* kGameWindowClass = "Fallout4";
inline constexpr const char* kGameWindowTitle = "Fallout4";
inline constexpr const char* kGameExecutableName = "Fallout4.exe";

// The folder of the running game's executable, ending in a separator; the
// empty text when no game process runs.
Text GetGameFolder();

// The full path of the executable of the last listed process whose file name
// is the given name, its upper-case or its lower-case form, and whose path
// can be read. The empty text when no such process runs. Dispatches pending
// events once first.
Text GetProcessPathByName(const Text& fileName);

// The full path of the process's executable, however long; the empty text
// when it cannot be read whole.
Text GetProcessImagePath(win::DWORD processId);
