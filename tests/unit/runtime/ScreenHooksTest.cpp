/*
 * Checks that ShowMessageBox hands its text and caption to the installed screen hooks and adds
 * MB_TASKMODAL to the flags unless MB_SYSTEMMODAL is set. The test installs a recording hook,
 * keeps the hooks it replaced, and puts them back after the one call.
 */
#include "runtime/ScreenHooks.h"

#include "tests/support/TestName.h"

#include <gtest/gtest.h>

namespace {

struct FlagCase {
  unsigned given;
  unsigned shown;
};

class MessageBoxFlags : public testing::TestWithParam<FlagCase> {};

TEST_P(MessageBoxFlags, AddsTaskModalUnlessSystemModal) {
  unsigned shownFlags = 0;
  Text shownText, shownCaption;
  ScreenHooks recorder;
  recorder.showMessageBox = [&](const Text& text, const Text& caption, unsigned flags) {
    shownText = text;
    shownCaption = caption;
    shownFlags = flags;
    return 1;
  };
  // InstallScreenHooks returns the hooks it replaces; putting them back keeps later code from
  // reaching a recorder whose captured locals will be gone.
  const ScreenHooks previous = InstallScreenHooks(recorder);
  ShowMessageBox("text", GetParam().given, "Error");
  InstallScreenHooks(previous);

  EXPECT_EQ(shownFlags, GetParam().shown);
  EXPECT_EQ(shownText, "text");
  EXPECT_EQ(shownCaption, "Error");
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageBoxFlags,
                         testing::Values(FlagCase{MB_ICONEXCLAMATION, MB_ICONEXCLAMATION | MB_TASKMODAL},
                                         FlagCase{MB_OK, MB_TASKMODAL},
                                         FlagCase{MB_ICONHAND | MB_SYSTEMMODAL, MB_ICONHAND | MB_SYSTEMMODAL}),
                         [](const testing::TestParamInfo<FlagCase>& info) {
                           // Names come from the numeric flags, so MB_OK gives "Given0".
                           return "Given" + std::to_string(info.param.given);
                         });

}  // namespace
