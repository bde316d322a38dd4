// The exit status a test sees for a process that ended with exit code -1, as
// the runtime's fatal error report ends it: POSIX keeps the low 8 bits (255),
// Windows all 32 (-1).
#pragma once

#include <gtest/gtest.h>

#ifdef _WIN32
inline constexpr int kStatusOfExitMinusOne = -1;
#else
inline constexpr int kStatusOfExitMinusOne = 255;
#endif

inline testing::ExitedWithCode ExitedWithMinusOne() { return testing::ExitedWithCode(kStatusOfExitMinusOne); }
