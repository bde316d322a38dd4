// The run directory: the folder of the program's executable, without a
// trailing separator. Fixed once at start-up.
#pragma once

#include "runtime/Text.h"

// Determines the run directory from the running executable's path and makes
// it the current directory. Neither result is examined by the caller.
void FixRunDirectory();

// The run directory as fixed by FixRunDirectory (empty before).
const Text& RunDirectory();

// The folder part of a path: everything before the last separator, found
// at character boundaries so the trail byte of a double-byte character is
// never taken for one.
Text FolderOfPath(const Text& path, char separator);
