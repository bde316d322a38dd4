// The runtime's "write file": the whole file replaced by the given bytes.
#pragma once

#include "runtime/Text.h"

// Creates the file or truncates it, opens it for writing only and shared
// with no other opener, writes the bytes and closes it. Any failure (an
// empty path, a file that cannot be created or opened, a failed write or
// close) gives false and shows nothing.
bool WriteFileBytes(const Text& path, const Text& bytes);
