// Scan codes of the keys the console command presses, as keybd_event is
// given them: those of a US keyboard on both platforms.
#include "platform/WinKeyboard.h"

#include "tests/support/TestName.h"

#include <gtest/gtest.h>

namespace {

struct ScanCase {
  const char* name;
  win::UINT virtualKey;
  win::UINT scanCode;
};

class ScanCodes : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanCodes, AreThoseOfAUsKeyboard) {
  EXPECT_EQ(win::MapVirtualKeyA(GetParam().virtualKey, MAPVK_VK_TO_VSC), GetParam().scanCode);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScanCodes,
                         testing::Values(ScanCase{"ConsoleKey", VK_OEM_3, 0x29}, ScanCase{"Return", VK_RETURN, 0x1C},
                                         ScanCase{"Shift", VK_SHIFT, 0x2A}, ScanCase{"B", 'B', 0x30},
                                         ScanCase{"A", 'A', 0x1E}, ScanCase{"T", 'T', 0x14}, ScanCase{"J", 'J', 0x24},
                                         ScanCase{"X", 'X', 0x2D}, ScanCase{"One", '1', 0x02},
                                         ScanCase{"Zero", '0', 0x0B}),
                         CaseName());

}  // namespace
