/*
 * Checks two console-command helpers through parameterised cases. ComposeConsoleCommand is
 * expected to join prefix, code, one blank and quantity with nothing trimmed, so an empty code or
 * a code with blanks around it still shows in the command. IsSendableConsoleCommand is expected to
 * refuse a command with a line feed, carriage return, tab, NUL or DEL byte, while plus, caret,
 * percent, tilde and GBK bytes pass.
 */
#include "catalogue/ActionButtons.h"

#include "tests/support/TestName.h"

#include <gtest/gtest.h>

namespace {

struct CompositionCase {
  Text prefix, code, quantity, command;
};

class Composition : public testing::TestWithParam<CompositionCase> {};

TEST_P(Composition, JoinsPrefixCodeBlankAndQuantity) {
  const CompositionCase& c = GetParam();
  EXPECT_EQ(ComposeConsoleCommand(c.prefix, c.code, c.quantity), c.command);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Composition,
    testing::Values(CompositionCase{"player.additem ", "0000000F", "1", "player.additem 0000000F 1"},
                    CompositionCase{"player.additem ", "0000000F", "", "player.additem 0000000F "},
                    CompositionCase{"player.placeatme ", "", "12", "player.placeatme  12"},
                    CompositionCase{"player.removeitem ", " 0A ", "9999", "player.removeitem  0A  9999"}),
    [](const testing::TestParamInfo<CompositionCase>& info) { return TestName(info.param.command); });

struct SendableCase {
  Text command;
  bool sendable;
};

class Sendable : public testing::TestWithParam<SendableCase> {};

TEST_P(Sendable, RefusesControlBytesOnly) {
  EXPECT_EQ(IsSendableConsoleCommand(GetParam().command), GetParam().sendable);
}

// The NUL case is built with an explicit length of 20 (15 for "player.additem ", 2 for "0F", 1 for
// the NUL, 2 for " 1"), so the string does not end at the NUL.
INSTANTIATE_TEST_SUITE_P(Cases, Sendable,
                         testing::Values(SendableCase{"player.additem 0000000F 1", true},
                                         SendableCase{"player.additem 0000000F ", true},
                                         // Plus, caret, percent, tilde and GBK bytes reach the file as they are.
                                         SendableCase{"player.additem +^%~" + Gbk("动") + " 1", true},
                                         SendableCase{"player.additem 0F\nplayer.kill 1", false},
                                         SendableCase{"player.additem 0F\r 1", false},
                                         SendableCase{"player.additem 0F\t 1", false},
                                         SendableCase{Text("player.additem 0F\0 1", 20), false},
                                         SendableCase{"player.additem 0F\x7F 1", false}),
                         [](const testing::TestParamInfo<SendableCase>& info) { return TestName(info.param.command); });

}  // namespace
