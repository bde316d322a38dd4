/*
 * These tests cover the GBK and UTF-8 converters. Text that both encodings hold must round-trip
 * exactly. GbkToUtf8 puts one replacement character for each undecodable unit and goes on
 * decoding. Utf8ToGbk puts '?' for each character or broken sequence GBK cannot hold. A long input
 * with faults spread through it checks that nothing is lost or shifted across the whole text.
 */
#include "runtime/GbkCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD"; // U+FFFD

// A pair that must convert exactly in both directions.
struct CodePair {
    std::string utf8;
    Text gbk;
};

class GbkRoundTripTest : public testing::TestWithParam<CodePair> {};

TEST_P(GbkRoundTripTest, ConvertsBothWays)
{
    const CodePair& c = GetParam();
    EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk) << c.utf8;
    EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.utf8;
}

// The euro sign maps to the single byte 0x80, so not every non-ASCII GBK character is two bytes.
INSTANTIATE_TEST_SUITE_P(Cases, GbkRoundTripTest, testing::Values(
    CodePair{"", ""},
    CodePair{"player.additem 0001F66A 1", "player.additem 0001F66A 1"},
    CodePair{"动力装甲", "\xB6\xAF\xC1\xA6\xD7\xB0\xBC\xD7"},
    CodePair{"鐵", "\xE8\x46"},
    CodePair{"€", "\x80"},
    CodePair{"「」，", "\xA1\xB8\xA1\xB9\xA3\xAC"},
    CodePair{"读取数据[NPC_]失败，数据库文件丢失！",
             "\xB6\xC1\xC8\xA1\xCA\xFD\xBE\xDD[NPC_]\xCA\xA7\xB0\xDC\xA3\xAC"
             "\xCA\xFD\xBE\xDD\xBF\xE2\xCE\xC4\xBC\xFE\xB6\xAA\xCA\xA7\xA3\xA1"}));

struct BrokenInput {
    const char* what;
    std::string input;
    std::string expected;
};

class GbkToUtf8BrokenTest : public testing::TestWithParam<BrokenInput> {};

TEST_P(GbkToUtf8BrokenTest, ReplacesWhatCannotConvertAndKeepsTheRest)
{
    const BrokenInput& c = GetParam();
    EXPECT_EQ(GbkToUtf8(c.input), c.expected) << c.what;
}

// A lead byte followed by an ASCII byte gives one replacement, and the ASCII byte is still
// decoded. A lead byte with a high invalid trail, or a well-formed code with no character (FE FE),
// is replaced as one unit. A stray 0xFF is replaced byte by byte, so FF FF gives two replacements.
INSTANTIATE_TEST_SUITE_P(Cases, GbkToUtf8BrokenTest, testing::Values(
    BrokenInput{"byte 0xFF", "a\xFF" "b", std::string("a") + kReplacement + "b"},
    BrokenInput{"lead byte cut off at the end", "a\xB0", std::string("a") + kReplacement},
    BrokenInput{"lead byte before an ASCII byte keeps it", "\xB0" "\x20" "b",
                std::string(kReplacement) + " b"},
    BrokenInput{"lead byte with an invalid high trail", "\xB0\xFF" "c", std::string(kReplacement) + "c"},
    BrokenInput{"code without a character", "\xFE\xFE\xE8\x46", std::string(kReplacement) + "鐵"},
    BrokenInput{"several faults", "\xFF\xFF" "x\xB0", std::string(kReplacement) + kReplacement + "x" + kReplacement}));

class Utf8ToGbkBrokenTest : public testing::TestWithParam<BrokenInput> {};

TEST_P(Utf8ToGbkBrokenTest, PutsQuestionMarkForWhatGbkCannotHold)
{
    const BrokenInput& c = GetParam();
    EXPECT_EQ(Utf8ToGbk(c.input), c.expected) << c.what;
}

// Each unconvertible unit becomes exactly one '?'. This holds for a four-byte emoji, a cut-off
// three-byte sequence, and a stray byte. The valid bytes after it still convert, as in FF followed
// by E9 90 B5 giving "?" and E8 46.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8ToGbkBrokenTest, testing::Values(
    BrokenInput{"character outside GBK", "a\xF0\x9F\x98\x80" "b", "a?b"},
    BrokenInput{"Hangul syllable", "\xED\x95\x9C" "1", "?1"},
    BrokenInput{"cut-off sequence before ASCII", "\xE9\x90" "d", "?d"},
    BrokenInput{"cut-off sequence at the end", "x\xC3", "x?"},
    BrokenInput{"stray continuation byte", "\x80" "a", "?a"},
    BrokenInput{"byte that never starts UTF-8", "\xFF\xE9\x90\xB5", "?\xE8\x46"}));

// Each GBK unit, E8 46 a FF, is 4 bytes, so the input is 12000 bytes. Its expected UTF-8 is 7
// bytes per unit: 3 for the character, 1 for 'a' and 3 for U+FFFD, giving 21000 bytes.
TEST(GbkCodecTest, LongTextSurvivesBothWays)
{
    // Longer than any internal buffer, with faults spread through it.
    std::string utf8;
    Text gbk;
    for (int i = 0; i < 3000; ++i) {
        utf8 += "鐵a\xEF\xBF\xBD";
        gbk += "\xE8\x46" "a\xFF";
    }
    EXPECT_EQ(GbkToUtf8(gbk), utf8);
    std::string clean;
    for (int i = 0; i < 3000; ++i)
        clean += "动力x";
    EXPECT_EQ(GbkToUtf8(Utf8ToGbk(clean)), clean);
}

} // namespace
