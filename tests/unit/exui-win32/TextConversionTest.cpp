// The program's GBK texts to what Windows draws, and what the user types
// back to GBK, whatever the system's code page.
#include "exui/win32/Painting.h"

#include "tests/support/TestName.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using exui::win32::ToGbk;
using exui::win32::ToWide;

// One GBK input with the wide text ToWide must give for it; name becomes the test's suffix through
// TestName.
struct ShownCase {
  std::string name;
  Text gbk;
  std::wstring shown;
};

class GbkShown : public testing::TestWithParam<ShownCase> {};

// The whole converted string is compared, so a stray or missing U+FFFD fails the case as surely as
// a wrong character does.
TEST_P(GbkShown, ConvertsWithCodePage936) { EXPECT_EQ(ToWide(GetParam().gbk), GetParam().shown); }

// The bad-byte cases pin down the rules: each byte that cannot start or finish a character becomes
// one U+FFFD, and a digit after a lone lead byte is kept as itself rather than taken as a trail
// byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, GbkShown,
    testing::Values(ShownCase{"ascii", "player.additem", L"player.additem"},
                    ShownCase{"chinese", "\xCE\xEF\xC6\xB7\xC3\xFB", L"物品名"},
                    ShownCase{"euro sign", "\x80", L"\u20AC"},
                    ShownCase{"byte 0xFF", "a\xFF" "b", L"a\uFFFD" L"b"},
                    ShownCase{"lead byte cut off at the end", "\xCE\xEF\xC6", L"物\uFFFD"},
                    ShownCase{"lead byte before a digit keeps the digit", "\x81" "0", L"\uFFFD" L"0"},
                    ShownCase{"user-defined code", "\xAA\xA1", L"\uFFFD"},
                    ShownCase{"empty", "", L""}),
    [](const testing::TestParamInfo<ShownCase>& info) { return TestName(info.param.name); });

// exact is what ToGbk must return: true only when every typed character has a GBK form.
struct TypedCase {
  std::string name;
  std::wstring typed;
  bool exact;
  Text gbk;
};

class TypedToGbk : public testing::TestWithParam<TypedCase> {};

// gbk starts with other text, so an equal result also shows that ToGbk replaces what the string
// held instead of appending to it.
TEST_P(TypedToGbk, KeepsWhatGbkHolds) {
  Text gbk = "left over";
  EXPECT_EQ(ToGbk(GetParam().typed, gbk), GetParam().exact);
  EXPECT_EQ(gbk, GetParam().gbk);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedToGbk,
    testing::Values(TypedCase{"ascii", L"1234", true, "1234"},
                    TypedCase{"chinese", L"动力装甲", true, "\xB6\xAF\xC1\xA6\xD7\xB0\xBC\xD7"},
                    TypedCase{"traditional chinese", L"動力", true, "\x84\xD3\xC1\xA6"},
                    TypedCase{"emoji", L"a\U0001F600b", false, "a?b"},
                    TypedCase{"thai", L"\u0E01", false, "?"},
                    TypedCase{"private use", L"\uE000", false, "?"},
                    TypedCase{"lone surrogate", L"x\xD800", false, "x?"},
                    TypedCase{"empty", L"", true, ""}),
    [](const testing::TestParamInfo<TypedCase>& info) { return TestName(info.param.name); });

}  // namespace

namespace {

using exui::win32::ShownHead;

// width limits how many characters ShownHead converts from the GBK text.
struct HeadCase {
  std::string name;
  Text gbk;
  int width;
  std::wstring shown;
};

class HeadOfGbk : public testing::TestWithParam<HeadCase> {};

// Traced through the cases: "abcdef" at width 2 keeps three characters and then "…", while "abc"
// at width 2 ends right there and stays whole; a double-byte character counts as one.
TEST_P(HeadOfGbk, IsConvertedUpToWhatCanShow) { EXPECT_EQ(ShownHead(GetParam().gbk, GetParam().width), GetParam().shown); }

// A line of width pixels shows at most width characters; one more tells
// that the text goes on.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadOfGbk,
    testing::Values(HeadCase{"short text whole", "abc", 10, L"abc"},
                    HeadCase{"just fitting text whole", "abc", 2, L"abc"},
                    HeadCase{"longer text cut", "abcdef", 2, L"abc\u2026"},
                    HeadCase{"double-byte characters kept whole", "\xCE\xEF\xCE\xEF\xCE\xEF", 1, L"物物\u2026"},
                    HeadCase{"megabyte text", std::string(1 << 20, 'x'), 4, L"xxxxx\u2026"}),
    [](const testing::TestParamInfo<HeadCase>& info) { return TestName(info.param.name); });

}  // namespace
