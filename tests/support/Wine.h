// Wine answers a few calls otherwise than Windows. A case that checks such
// an answer is skipped under Wine, so that a pass there never stands for one
// on Windows; the Windows build's test runner (cmake/wine-run.in) sets
// KARVENLO_UNDER_WINE.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

inline bool UnderWine() {
  const char* value = std::getenv("KARVENLO_UNDER_WINE");
  return value != nullptr && std::string_view(value) == "1";
}

// Skips the rest of the test under Wine, naming how Wine differs.
#define SKIP_WHERE_WINE_DIFFERS(how) \
  if (UnderWine()) GTEST_SKIP() << "only Windows can show this; Wine " << how
