// SendKeysText's escapes and PressKey's press kinds, without an X display:
// the automation object cannot be created then, and no key goes anywhere.
#include "console/RunConsoleCommand.h"
#include "platform/WinKeyboard.h"
#include "runtime/ScreenHooks.h"

#include "tests/support/TestName.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class NoDisplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { unsetenv("DISPLAY"); }
};

struct EscapeCase {
  const char* name;
  Text text;
  Text escaped;
};

class SendKeysEscapes : public NoDisplay, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(SendKeysEscapes, LeaveTheEscapedFormInTheCallersText) {
  Text text = GetParam().text;
  SendKeysText(text);
  EXPECT_EQ(text, GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SendKeysEscapes,
    ::testing::Values(EscapeCase{"ConsoleLine", "bat JX", "bat JX"},
                      EscapeCase{"EachOfTheFour", "+^%~", "{+}{^}{%}{~}"},
                      EscapeCase{"EveryOccurrence", "a+b+c~~", "a{+}b{+}c{~}{~}"},
                      EscapeCase{"BracesAndBracketsPassUnchanged", "{x}(y)[z]", "{x}(y)[z]"},
                      EscapeCase{"BracedAlreadyGetsBracedAgain", "{+}", "{{+}}"},
                      // 0x5E and 0x7E as trail bytes are no occurrence of "^" and "~".
                      EscapeCase{"TrailBytesOfGbkCharacters", "\x81\x5E\x81\x7E", "\x81\x5E\x81\x7E"},
                      EscapeCase{"GbkCharacterBeforeAnEscape", "\xD6\xD0^", "\xD6\xD0{^}"},
                      EscapeCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct PressKindCase {
  int pressKind;
  int eventDispatches;
};

class PressKinds : public NoDisplay, public ::testing::WithParamInterface<PressKindCase> {};

TEST_P(PressKinds, OnlyAFullStrokeDispatchesEvents) {
  int dispatches = 0;
  ScreenHooks previous = InstallScreenHooks({nullptr, [&dispatches] { ++dispatches; }, nullptr});
  PressKey(win::VK_RETURN, GetParam().pressKind);
  InstallScreenHooks(std::move(previous));
  EXPECT_EQ(dispatches, GetParam().eventDispatches);
}

INSTANTIATE_TEST_SUITE_P(Cases, PressKinds,
                         ::testing::Values(PressKindCase{kPressOnly, 0}, PressKindCase{kReleaseOnly, 0},
                                           PressKindCase{0, 1}, PressKindCase{3, 1}),
    [](const testing::TestParamInfo<PressKindCase>& info) {
                           return "Kind" + std::to_string(info.param.pressKind);
                         });

}  // namespace
