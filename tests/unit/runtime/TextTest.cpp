// Text operations on GBK bytes. Characters used below, with their GBK bytes:
//   鐵 E8 46 (its trail byte is 'F')   鑖 E8 66 (trail byte 'f')
//   區 85 5E (trail byte '^')          紐 BC 7E (trail byte '~')
//   啊 B0 A1                           € 80 (a single byte)

#include "runtime/Text.h"

#include "tests/support/TestName.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// start and expected are 1-based byte positions; -1 stands for no match.
struct FindCase {
  const char* name;
  Text text;
  Text pattern;
  int start;
  bool ignoreAsciiCase;
  int expected;
};

class FindTextTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindTextTest, GivesBytePositionAtCharacterBoundary) {
  const FindCase& c = GetParam();
  // FindText looks from start, or from byte 1 when start is below 1, for the first match that
  // begins on a character boundary, so a trail byte is never the start of a match.
  EXPECT_EQ(FindText(c.text, c.pattern, c.start, c.ignoreAsciiCase), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindTextTest,
    testing::Values(FindCase{"ascii", "abc", "b", 1, false, 2},
                    FindCase{"first of several", "abcabc", "bc", 1, false, 2},
                    FindCase{"start skips the first", "abcabc", "bc", 3, false, 5},
                    FindCase{"start on the match", "abcabc", "bc", 5, false, 5},
                    FindCase{"start past the last match", "abcabc", "bc", 6, false, -1},
                    FindCase{"start below 1 searches from the first byte", "abc", "a", 0, false, 1},
                    FindCase{"negative start", "abc", "c", -7, false, 3},
                    FindCase{"start beyond the end", "abc", "c", 10, false, -1},
                    FindCase{"not there", "abc", "d", 1, false, -1},
                    FindCase{"pattern longer than text", "ab", "abc", 1, false, -1},
                    FindCase{"pattern in empty text", "", "a", 1, false, -1},
                    FindCase{"empty pattern in non-empty text", "abc", "", 1, false, 1},
                    FindCase{"empty pattern at start", "abc", "", 3, false, 3},
                    FindCase{"empty pattern past the end", "abc", "", 4, false, -1},
                    FindCase{"empty pattern in empty text", "", "", 1, false, -1},
                    FindCase{"trail byte is no match", "\xE8\x46", "F", 1, false, -1},
                    FindCase{"letter after the character",
                             "\xE8\x46"
                             "F",
                             "F", 1, false, 3},
                    FindCase{"start inside a character goes to the next",
                             "\xE8\x46"
                             "F",
                             "F", 2, false, 3},
                    FindCase{"pattern starting with a trail byte", "a\xB0\xA1", "\xA1", 1, false, -1},
                    FindCase{"double-byte pattern", "a\xE8\x46\xB0\xA1", "\xB0\xA1", 1, false, 4},
                    FindCase{"pattern across two characters", "\xE8\x46\xB0\xA1", "\x46\xB0", 1, false, -1},
                    FindCase{"lone lead byte at the end", "ab\x81", "\x81", 1, false, 3},
                    FindCase{"0x80 is a single-byte character",
                             "\x80"
                             "F",
                             "F", 1, false, 2},
                    FindCase{"case matters by default", "iron", "Iron", 1, false, -1},
                    FindCase{"case ignored on request", "iron", "IRON", 1, true, 1},
                    FindCase{"ignoring case keeps digits apart", "a1", "A!", 1, true, -1},
                    FindCase{"ignoring case never folds a trail byte", "\xE8\x46", "\xE8\x66", 1, true, -1},
                    FindCase{"ignoring case never finds a trail byte", "\xE8\x46", "f", 1, true, -1},
                    FindCase{"ignoring case after a character",
                             "\xE8\x46"
                             "f",
                             "F", 1, true, 3}),
    CaseName());

// Matches follow FindText's rules for character boundaries and ASCII case.
struct ReplaceCase {
  const char* name;
  Text text;
  Text pattern;
  Text replacement;
  bool ignoreAsciiCase;
  Text expected;
};

class ReplaceTextTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceTextTest, ReplacesEveryOccurrenceAtCharacterBoundaries) {
  const ReplaceCase& c = GetParam();
  // ReplaceText scans left to right and resumes after each replaced match, so matches never
  // overlap and replacement text is never searched: "aaaaa" with "aa" matches at 1 and 3, leaving
  // the fifth 'a', giving "bba".
  EXPECT_EQ(ReplaceText(c.text, c.pattern, c.replacement, c.ignoreAsciiCase), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceTextTest,
    testing::Values(ReplaceCase{"every occurrence", "a+b+c", "+", "{+}", false, "a{+}b{+}c"},
                    ReplaceCase{"left to right, no overlap", "aaaaa", "aa", "b", false, "bba"},
                    ReplaceCase{"replacement holding the pattern", "aba", "a", "aa", false, "aabaa"},
                    ReplaceCase{"empty replacement", "\\??\\C:\\Games\\x.exe", "\\??\\", "", false, "C:\\Games\\x.exe"},
                    ReplaceCase{"empty pattern changes nothing", "abc", "", "x", false, "abc"},
                    ReplaceCase{"empty text", "", "a", "b", false, ""},
                    ReplaceCase{"nothing found", "abc", "d", "x", false, "abc"},
                    ReplaceCase{"case matters by default", "EXE exe", "exe", "x", false, "EXE x"},
                    ReplaceCase{"case ignored on request", "EXE exe Exe", "exe", "x", true, "x x x"},
                    ReplaceCase{"trail byte 'F' stays",
                                "\xE8\x46"
                                "F",
                                "F", "x", false,
                                "\xE8\x46"
                                "x"},
                    ReplaceCase{"trail byte '^' is not escaped",
                                "\x85\x5E"
                                "^",
                                "^", "{^}", false,
                                "\x85\x5E"
                                "{^}"},
                    ReplaceCase{"trail byte '~' is not escaped", "~\xBC\x7E", "~", "{~}", false, "{~}\xBC\x7E"},
                    ReplaceCase{"double-byte pattern", "\xE8\x46\xB0\xA1\xE8\x46", "\xE8\x46", "i", false,
                                "i\xB0\xA1i"},
                    ReplaceCase{"pattern ending in a lead byte",
                                "a\xE8\x46"
                                "a\xE8\x46",
                                "a\xE8", "-", false, "-\x46-\x46"}),
    CaseName());

// The text with every ASCII letter upper-cased and lower-cased.
struct CaseChange {
  const char* name;
  Text text;
  Text upper;
  Text lower;
};

class CaseChangeTest : public testing::TestWithParam<CaseChange> {};

// ToUpper and ToLower step over double-byte characters, so their trail bytes 46 'F' and 66 'f'
// keep their case.
TEST_P(CaseChangeTest, ChangesAsciiLettersOnly) {
  const CaseChange& c = GetParam();
  EXPECT_EQ(ToUpper(c.text), c.upper) << c.name;
  EXPECT_EQ(ToLower(c.text), c.lower) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseChangeTest,
                         testing::Values(CaseChange{"ascii", "Fallout4.exe", "FALLOUT4.EXE", "fallout4.exe"},
                                         CaseChange{"signs next to letters", "@[`{Az", "@[`{AZ", "@[`{az"},
                                         CaseChange{"trail byte 'F'",
                                                    "\xE8\x46"
                                                    "f",
                                                    "\xE8\x46"
                                                    "F",
                                                    "\xE8\x46"
                                                    "f"},
                                         CaseChange{"trail byte 'f'",
                                                    "\xE8\x66"
                                                    "F",
                                                    "\xE8\x66"
                                                    "F",
                                                    "\xE8\x66"
                                                    "f"},
                                         CaseChange{"0x80 is a single byte",
                                                    "\x80"
                                                    "a",
                                                    "\x80"
                                                    "A",
                                                    "\x80"
                                                    "a"},
                                         CaseChange{"lone lead byte at the end", "a\x81", "A\x81", "a\x81"},
                                         CaseChange{"empty", "", "", ""}),
                         CaseName());

// n counts bytes, not characters.
struct LeftCase {
  Text text;
  int n;
  Text expected;
};

class LeftTextTest : public testing::TestWithParam<LeftCase> {};

TEST_P(LeftTextTest, GivesFirstBytes) {
  const LeftCase& c = GetParam();
  EXPECT_EQ(LeftText(c.text, c.n), c.expected) << c.text << " " << c.n;
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftTextTest,
                         testing::Values(LeftCase{"\\SystemRoot\\System32\\a.exe", 12, "\\SystemRoot\\"},
                                         LeftCase{"abc", 3, "abc"}, LeftCase{"abc", 5, "abc"}, LeftCase{"abc", 0, ""},
                                         LeftCase{"abc", -1, ""}, LeftCase{"", 4, ""}, LeftCase{"\xE8\x46", 1, "\xE8"}),
                         [](const testing::TestParamInfo<LeftCase>& info) {
                           return TestName(info.param.text) + "_" + TestName("first " + std::to_string(info.param.n));
                         });

// characters is how many characters to take; bytes is how many bytes they span.
struct HeadCase {
  const char* name;
  Text text;
  std::size_t characters;
  std::size_t bytes;
};

class GbkHeadLengthTest : public testing::TestWithParam<HeadCase> {};

TEST_P(GbkHeadLengthTest, CountsCharactersNotBytes) {
  EXPECT_EQ(GbkHeadLength(GetParam().text, GetParam().characters), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, GbkHeadLengthTest,
                         testing::Values(HeadCase{"AsciiCut", "abcdef", 3, 3}, HeadCase{"DoubleByteCut", "\xD6\xD0\xCE\xC4", 1, 2},
                                         HeadCase{"MixedCut", "a\xD6\xD0" "b", 2, 3},
                                         HeadCase{"ShorterThanAsked", "a\xD6\xD0", 9, 3}, HeadCase{"NoCharacters", "abc", 0, 0},
                                         HeadCase{"LeadByteCutOffAtTheEnd", "a\x81", 2, 2}),
                         [](const testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.name); });

struct EqualityCase {
  Text a;
  Text b;
  bool equal;
};

class EqualIgnoringAsciiCaseTest : public testing::TestWithParam<EqualityCase> {};

// Both argument orders are checked, so the answer must not depend on which side holds which text.
TEST_P(EqualIgnoringAsciiCaseTest, FoldsAsciiLettersOnly) {
  const EqualityCase& c = GetParam();
  EXPECT_EQ(EqualIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
  EXPECT_EQ(EqualIgnoringAsciiCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
}

INSTANTIATE_TEST_SUITE_P(Cases, EqualIgnoringAsciiCaseTest,
                         testing::Values(EqualityCase{"FALLOUT4.EXE", "fallout4.exe", true}, EqualityCase{"", "", true},
                                         EqualityCase{"ab", "abc", false}, EqualityCase{"[", "{", false},
                                         EqualityCase{"\xE8\x46", "\xE8\x66", false},
                                         EqualityCase{"\xE8\x46"
                                                      "a",
                                                      "\xE8\x46"
                                                      "A",
                                                      true}),
                         [](const testing::TestParamInfo<EqualityCase>& info) {
                           return TestName(info.param.a) + "_" + TestName(info.param.b);
                         });

}  // namespace

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

struct CodePair {
  std::string utf8;
  Text gbk;
};

class GbkRoundTripTest : public testing::TestWithParam<CodePair> {};

// Each pair must convert exactly in both directions, so these characters map one to one.
TEST_P(GbkRoundTripTest, ConvertsBothWays) {
  const CodePair& c = GetParam();
  EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk) << c.utf8;
  EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.utf8;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GbkRoundTripTest,
    testing::Values(CodePair{"", ""}, CodePair{"player.additem 0001F66A 1", "player.additem 0001F66A 1"},
                    CodePair{"动力装甲", "\xB6\xAF\xC1\xA6\xD7\xB0\xBC\xD7"}, CodePair{"鐵", "\xE8\x46"},
                    CodePair{"€", "\x80"}, CodePair{"「」，", "\xA1\xB8\xA1\xB9\xA3\xAC"},
                    CodePair{"—―·",
                             "\xA1\xAA\xA8\x44\xA1\xA4"},  // dashes and the dot whose mappings vary between tables
                    CodePair{"读取数据[NPC_]失败，数据库文件丢失！",
                             "\xB6\xC1\xC8\xA1\xCA\xFD\xBE\xDD[NPC_]\xCA\xA7\xB0\xDC\xA3\xAC"
                             "\xCA\xFD\xBE\xDD\xBF\xE2\xCE\xC4\xBC\xFE\xB6\xAA\xCA\xA7\xA3\xA1"}),
    [](const testing::TestParamInfo<CodePair>& info) { return TestName(info.param.utf8); });

struct BrokenInput {
  const char* name;
  std::string input;
  std::string expected;
};

class GbkToUtf8BrokenTest : public testing::TestWithParam<BrokenInput> {};

// GbkToUtf8 puts one U+FFFD for each stretch it cannot convert and resumes after it.
TEST_P(GbkToUtf8BrokenTest, ReplacesWhatCannotConvertAndKeepsTheRest) {
  const BrokenInput& c = GetParam();
  EXPECT_EQ(GbkToUtf8(c.input), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GbkToUtf8BrokenTest,
    testing::Values(BrokenInput{"byte 0xFF",
                                "a\xFF"
                                "b",
                                std::string("a") + kReplacement + "b"},
                    BrokenInput{"lead byte cut off at the end", "a\xB0", std::string("a") + kReplacement},
                    BrokenInput{"lead byte before an ASCII byte keeps it",
                                "\xB0"
                                "\x20"
                                "b",
                                std::string(kReplacement) + " b"},
                    BrokenInput{"lead byte with an invalid high trail",
                                "\xB0\xFF"
                                "c",
                                std::string(kReplacement) + "c"},
                    BrokenInput{"code without a character", "\xFE\xFE\xE8\x46", std::string(kReplacement) + "鐵"},
                    // Codes that Windows' table maps into the Private Use Area and iconv
                    // refuses: unassigned, and the users' own areas.
                    BrokenInput{"unassigned code",
                                "\xA2\xAB"
                                "a",
                                std::string(kReplacement) + "a"},
                    BrokenInput{"user-defined code AAA1", "\xAA\xA1", kReplacement},
                    BrokenInput{"user-defined code with an ASCII trail keeps it", "\xA1\x40",
                                std::string(kReplacement) + "@"},
                    BrokenInput{"several faults",
                                "\xFF\xFF"
                                "x\xB0",
                                std::string(kReplacement) + kReplacement + "x" + kReplacement}),
    CaseName());

class Utf8ToGbkBrokenTest : public testing::TestWithParam<BrokenInput> {};

// Utf8ToGbk puts one '?' for each character GBK lacks and for each cut-off or malformed sequence,
// with no look-alike substitute.
TEST_P(Utf8ToGbkBrokenTest, PutsQuestionMarkForWhatGbkCannotHold) {
  const BrokenInput& c = GetParam();
  EXPECT_EQ(Utf8ToGbk(c.input), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8ToGbkBrokenTest,
                         testing::Values(BrokenInput{"character outside GBK",
                                                     "a\xF0\x9F\x98\x80"
                                                     "b",
                                                     "a?b"},
                                         BrokenInput{"Hangul syllable",
                                                     "\xED\x95\x9C"
                                                     "1",
                                                     "?1"},
                                         BrokenInput{"cut-off sequence before ASCII",
                                                     "\xE9\x90"
                                                     "d",
                                                     "?d"},
                                         BrokenInput{"cut-off sequence at the end", "x\xC3", "x?"},
                                         BrokenInput{"stray continuation byte",
                                                     "\x80"
                                                     "a",
                                                     "?a"},
                                         BrokenInput{"byte that never starts UTF-8", "\xFF\xE9\x90\xB5", "?\xE8\x46"},
                                         BrokenInput{"private-use character",
                                                     "\xEE\x93\x85"
                                                     "a",
                                                     "?a"},  // U+E4C5, FE FE in Windows' table
                                         BrokenInput{"letter with only a look-alike in GBK", "\xC3\x80",
                                                     "?"},  // À, no best fit 'A'
                                         BrokenInput{"overlong form", "\xC0\x80", "??"},
                                         BrokenInput{"surrogate",
                                                     "\xED\xA0\x80"
                                                     "b",
                                                     "?b"}),
                         CaseName());

TEST(GbkCodecTest, LongTextSurvivesBothWays) {
  // Longer than any internal buffer, with faults spread through it.
  std::string utf8;
  Text gbk;
  // 3000 rounds give 12000 GBK bytes and 21000 UTF-8 bytes, with a fault in every round: each FF
  // becomes the 3-byte U+FFFD.
  for (int i = 0; i < 3000; ++i) {
    utf8 += "鐵a\xEF\xBF\xBD";
    gbk +=
        "\xE8\x46"
        "a\xFF";
  }
  EXPECT_EQ(GbkToUtf8(gbk), utf8);
  std::string clean;
  for (int i = 0; i < 3000; ++i) clean += "动力x";
  // Text without faults must come back exactly after going to GBK and back.
  EXPECT_EQ(GbkToUtf8(Utf8ToGbk(clean)), clean);
}

}  // namespace

namespace {

TEST(SourceTexts, AreConvertedToGbkAndListed) {
  const Text converted = Gbk("数量");
  EXPECT_EQ(converted, Utf8ToGbk("数量"));
  // SourceTexts must end with the text converted just above, holding both its UTF-8 source and its
  // GBK bytes.
  const std::vector<SourceText> texts = SourceTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().utf8, "数量");
  EXPECT_EQ(texts.back().gbk, converted);
}

}  // namespace
