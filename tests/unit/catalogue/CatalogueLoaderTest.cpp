#include "catalogue/CatalogueLoader.h"

#include "runtime/Text.h"

#include "tests/support/TestName.h"

#include <gtest/gtest.h>

namespace {

struct SearchCase {
  const char* edid;    // UTF-8, converted to GBK for the test
  const char* name;    // UTF-8
  const char* filter;  // UTF-8
  bool kept;
};

class SearchTestCases : public testing::TestWithParam<SearchCase> {};

TEST_P(SearchTestCases, KeepsARecordWhenEdidOrNameHoldsTheFilter) {
  const SearchCase& c = GetParam();
  EXPECT_EQ(PassesSearchTest(Utf8ToGbk(c.edid), Utf8ToGbk(c.name), Utf8ToGbk(c.filter)), c.kept)
      << c.edid << " / " << c.name << " / " << c.filter;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchTestCases,
    testing::Values(SearchCase{"TireIron", "", "Iron", true}, SearchCase{"", "Iron Fist", "Iron", true},
                    // Case-sensitive, and the filter is used as typed.
                    SearchCase{"misc_iron_skillet", "煎锅", "Iron", false}, SearchCase{"TireIron", "", " Iron", false},
                    SearchCase{"TireIron", "", "", true}, SearchCase{"", "", "", false},
                    // Traditional texts are found by a simplified filter...
                    SearchCase{"PowerArmor", "動力裝甲", "动力", true}, SearchCase{"", "鐵管", "铁", true},
                    SearchCase{"", "鐵管", "鐵", true},
                    // ...and so are variant characters by their standard form.
                    SearchCase{"", "砲塔", "炮塔", true}, SearchCase{"", "火燄噴射器", "火焰", true},
                    SearchCase{"", "獵鎗", "猎枪", true},
                    // ...but the filter itself is never converted.
                    SearchCase{"PowerArmor", "动力装甲", "動力", false},
                    // 鐵's second byte is 'F': no match inside a character.
                    SearchCase{"", "鐵", "F", false}),
    [](const testing::TestParamInfo<SearchCase>& info) {
      const SearchCase& c = info.param;
      return TestName(c.filter) + "_In_" + TestName(std::string(c.edid) + " " + c.name);
    });

}  // namespace
