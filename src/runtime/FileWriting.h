// The runtime's "write file": the whole file replaced by the given bytes.
#pragma once

#include "runtime/Text.h"

// Creates the file or replaces its content, opened for writing only and
// shared with no other opener, and closes it. Only a plain file is written:
// a symbolic link (a reparse point on Windows) is not followed, and a folder,
// a device, a pipe or a file with a second name elsewhere is left as it is.
// Any failure (an empty path, a file that cannot be created, opened or is
// refused, a failed write or close) gives false and shows nothing.
bool WriteFileBytes(const Text& path, const Text& bytes);
