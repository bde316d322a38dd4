// Characters used below, with their GBK bytes:
//   鐵 E8 46 -> 铁 CC FA     動 84 D3 -> 动 B6 AF     裝 D1 62 -> 装 D7 B0
//   力 C1 A6, 甲 BC D7 (no other form)
#include "runtime/Text.h"
#include "runtime/TraditionalToSimplified.h"

#include "tests/support/TestName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One byte-level case: name labels a failure, text is the GBK input, and expected is the exact
// byte string the conversion must return.
struct Conversion {
  const char* name;
  Text text;
  Text expected;
};

class ConversionBytesTest : public testing::TestWithParam<Conversion> {};

// Besides the bytes themselves, the length must match, because every replacement swaps a two-byte
// code for another two-byte code. Byte positions found in converted text therefore still fit the
// original text.
TEST_P(ConversionBytesTest, WalksTheTextAsGbkPairsItsBytes) {
  const Conversion& c = GetParam();
  const Text converted = ConvertTraditionalToSimplified(c.text);
  EXPECT_EQ(converted, c.expected) << c.name;
  EXPECT_EQ(converted.size(), c.text.size()) << c.name;
}

// The cases pin down the pairing rule. Any byte from 0x80 to 0xFF takes the following byte with
// it, even when that byte is ASCII, 0x7F, 0xFF or NUL, and such a pair is copied unchanged. So
// "\xFF\xE8\x46" pairs FF with E8, leaves 46 alone, and only the second E8 46 becomes CC FA. A
// lead byte with nothing after it is copied. Inputs with NUL are built with an explicit length so
// the literal does not stop there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionBytesTest,
    testing::Values(Conversion{"empty", "", ""}, Conversion{"ascii", "PowerArmor_01 [x]", "PowerArmor_01 [x]"},
                    Conversion{"one character", "\xE8\x46", "\xCC\xFA"},
                    Conversion{"phrase", "\x84\xD3\xC1\xA6\xD1\x62\xBC\xD7", "\xB6\xAF\xC1\xA6\xD7\xB0\xBC\xD7"},
                    Conversion{"ascii around characters",
                               "a\xE8\x46"
                               "b",
                               "a\xCC\xFA"
                               "b"},
                    Conversion{"0x80 keeps the next byte with it", "\x80\xE8\x46", "\x80\xE8\x46"},
                    Conversion{"0xFF keeps the next byte with it", "\xFF\xE8\x46\xE8\x46", "\xFF\xE8\x46\xCC\xFA"},
                    Conversion{"0x80 at the end", "a\x80", "a\x80"},
                    Conversion{"lead byte at the end", "\xE8\x46\xE8", "\xCC\xFA\xE8"},
                    Conversion{"trail byte 0x7F leaves both", "\xE8\x7F\xE8\x46", "\xE8\x7F\xCC\xFA"},
                    Conversion{"trail byte 0xFF leaves both", "\xE8\xFF\xE8\x46", "\xE8\xFF\xCC\xFA"},
                    Conversion{"ascii trail byte below 0x40 leaves both", "\xE8\x30\xE8\x46", "\xE8\x30\xCC\xFA"},
                    Conversion{"NUL byte stays and ends nothing", std::string("\xE8\x46\0\xE8\x46", 5),
                               std::string("\xCC\xFA\0\xCC\xFA", 5)},
                    Conversion{"lead byte before NUL", std::string("\xE8\0\xE8\x46", 4),
                               std::string("\xE8\0\xCC\xFA", 4)}),
    CaseName());

// Both strings are UTF-8; the test converts to GBK, converts, and decodes back.
struct NamedForm {
  const char* traditional;
  const char* simplified;
};

class NamedFormTest : public testing::TestWithParam<NamedForm> {};

TEST_P(NamedFormTest, BecomesItsSimplifiedForm) {
  const NamedForm& c = GetParam();
  EXPECT_EQ(GbkToUtf8(ConvertTraditionalToSimplified(Utf8ToGbk(c.traditional))), c.simplified);
}

// The cases include quotation brackets that become quotation marks, an already simplified phrase
// and ASCII text, both of which must stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, NamedFormTest,
    testing::Values(NamedForm{"丟", "丢"}, NamedForm{"鐵", "铁"}, NamedForm{"體", "体"}, NamedForm{"劍", "剑"},
                    NamedForm{"乾", "干"}, NamedForm{"著", "着"}, NamedForm{"後", "后"}, NamedForm{"於", "于"},
                    NamedForm{"動力裝甲", "动力装甲"}, NamedForm{"線", "线"}, NamedForm{"區", "区"},
                    NamedForm{"「引」", "‘引’"}, NamedForm{"『引』", "“引”"}, NamedForm{"〔注〕", "［注］"},
                    NamedForm{"甲﹐乙", "甲，乙"}, NamedForm{"动力装甲", "动力装甲"},
                    NamedForm{"Fallout 4", "Fallout 4"}),
    [](const testing::TestParamInfo<NamedForm>& info) { return TestName(info.param.traditional); });

// Variants whose standard form is a GB 2312 character take that form; standard
// characters that the sources also list as traditional, and variants that are
// other words, stay.
struct VariantForm {
  const char* name;
  const char* text;
  const char* expected;
};

class VariantFormTest : public testing::TestWithParam<VariantForm> {};

// The stream operator adds the input to a failure message, since the expected text alone does not
// show which variant failed.
TEST_P(VariantFormTest, ConvertsOnlyToTheSameWord) {
  const VariantForm& c = GetParam();
  EXPECT_EQ(GbkToUtf8(ConvertTraditionalToSimplified(Utf8ToGbk(c.text))), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VariantFormTest,
    testing::Values(VariantForm{"Turret", "砲塔", "炮塔"}, VariantForm{"Gun", "鎗", "枪"},
                    VariantForm{"Flame", "火燄", "火焰"}, VariantForm{"CarryOnTheBack", "揹", "背"},
                    VariantForm{"Weld", "銲", "焊"}, VariantForm{"Bump", "踫", "碰"}, VariantForm{"Rattan", "籐", "藤"},
                    VariantForm{"Warm", "煖", "暖"}, VariantForm{"Return", "囘", "回"},
                    VariantForm{"Imitate", "倣", "仿"}, VariantForm{"Nephew", "姪", "侄"},
                    VariantForm{"DryThroughTwoForms", "乹", "干"}, VariantForm{"CoverStays", "覆盖", "覆盖"},
                    VariantForm{"PretextStays", "藉口", "藉口"}, VariantForm{"SlopeStays", "大阪", "大阪"},
                    VariantForm{"FlowerStalkStays", "蒜薹", "蒜薹"}, VariantForm{"NezhaStays", "哪吒", "哪吒"},
                    VariantForm{"TinyStays", "幺", "幺"}, VariantForm{"NoteZhiStays", "徵", "徵"},
                    VariantForm{"ZhiStays", "戠", "戠"}, VariantForm{"FemaleYouIsNotMilk", "妳", "妳"},
                    VariantForm{"SwastikaStays", "卍", "卍"}, VariantForm{"DeitiesStay", "神祇", "神祇"}),
    [](const testing::TestParamInfo<VariantForm>& info) { return std::string(info.param.name); });

// This covers every two-byte code with a lead byte from 0x81 to 0xFE and a trail byte from 0x40 to
// 0xFE, skipping 0x7F: 126 × 190 = 23940 cells. Each cell must stay two bytes and come out the
// same when converted a second time. When a cell changes, it must decode to a real character
// rather than to the replacement character.
TEST(ConversionTableTest, EveryCellGivesACharacterThatStays) {
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const Text code{static_cast<char>(lead), static_cast<char>(trail)};
      const Text once = ConvertTraditionalToSimplified(code);
      ASSERT_EQ(once.size(), 2u);
      EXPECT_EQ(ConvertTraditionalToSimplified(once), once)
          << std::hex << lead << " " << trail << " is replaced by a code that changes again";
      if (once != code) {
        EXPECT_NE(GbkToUtf8(once), "\xEF\xBF\xBD")
            << std::hex << lead << " " << trail << " is replaced by no GBK character";
      }
    }
  }
}

// FindText gives -1 for no match and 1 for a match at the start. A simplified search therefore
// finds traditional text only after the stored text is converted. Converting only the stored side
// does not let a traditional search term match.
TEST(ConversionSearchTest, SimplifiedSearchFindsTraditionalText) {
  const Text stored = Utf8ToGbk("動力裝甲");
  const Text searched = Utf8ToGbk("动力");
  EXPECT_EQ(FindText(stored, searched), -1);
  EXPECT_EQ(FindText(ConvertTraditionalToSimplified(stored), searched), 1);
  EXPECT_EQ(FindText(ConvertTraditionalToSimplified(Utf8ToGbk("动力装甲")), Utf8ToGbk("動力")), -1);
}

}  // namespace
