// The list's cell store, as both kits' lists keep their texts: cells written
// in any order and of any length read back as written (the head of a long
// one), and a column put among the others moves the cells after it.
#include "exui/ListCells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

exui::ListCells CellsOf(int rows, int columns) {
  exui::ListCells cells;
  for (int column = 0; column < columns; ++column) cells.insertColumn(column);
  for (int row = 0; row < rows; ++row) cells.insertRow(row);
  return cells;
}

// count double-byte characters (中).
std::string Chinese(std::size_t count) {
  std::string text;
  for (std::size_t n = 0; n < count; ++n) text += "\xD6\xD0";
  return text;
}

TEST(ListCellsTest, CellsReadBackAsWrittenInAnyOrder) {
  // Lengths on both sides of each step of the stored length (127, 16383):
  // the longest cell holds 16,384 bytes.
  const std::vector<std::string> texts = {"",         std::string(127, 'a'), std::string(128, 'b'),
                                          Chinese(2), Chinese(8191) + "x",   Chinese(exui::kCellCharacters)};
  exui::ListCells cells = CellsOf(2, static_cast<int>(texts.size()));
  for (int column = static_cast<int>(texts.size()); column-- > 0;) {
    ASSERT_TRUE(cells.set(1, column, texts[static_cast<std::size_t>(column)]));
  }
  ASSERT_TRUE(cells.set(0, 3, "only this one"));
  ASSERT_TRUE(cells.set(1, 2, "shorter now"));

  for (std::size_t column = 0; column < texts.size(); ++column) {
    const auto at = static_cast<int>(column);
    EXPECT_EQ(cells.cell(0, at), column == 3 ? "only this one" : "") << column;
    EXPECT_EQ(cells.cell(1, at), column == 2 ? "shorter now" : texts[column]) << column;
  }
  // Cells that do not exist: nothing kept, the empty text read.
  EXPECT_FALSE(cells.set(2, 0, "x"));
  EXPECT_FALSE(cells.set(0, static_cast<int>(texts.size()), "x"));
  EXPECT_EQ(cells.cell(-1, 0), "");
  EXPECT_EQ(cells.cell(0, -1), "");
}

TEST(ListCellsTest, ALongTextKeepsItsHeadOfWholeCharacters) {
  exui::ListCells cells = CellsOf(1, 2);
  const std::string ascii(3 * exui::kCellCharacters, 'i');
  // The bound falls inside a character.
  const std::string chinese = std::string("i").append(Chinese(exui::kCellCharacters));
  ASSERT_TRUE(cells.set(0, 0, ascii));
  ASSERT_TRUE(cells.set(0, 1, chinese));
  EXPECT_EQ(cells.cell(0, 0), ascii.substr(0, exui::kCellCharacters));
  EXPECT_EQ(cells.cell(0, 1), chinese.substr(0, 1 + 2 * (exui::kCellCharacters - 1)));
}

TEST(ListCellsTest, AColumnPutAmongTheOthersMovesTheCellsAfterIt) {
  exui::ListCells cells = CellsOf(3, 3);
  for (int column = 0; column < 3; ++column) cells.set(0, column, std::string(1, static_cast<char>('a' + column)));
  cells.set(1, 0, "only the first");
  cells.insertColumn(1);
  EXPECT_EQ(cells.columnCount(), 4);
  const std::vector<std::string> first = {"a", "", "b", "c"};
  const std::vector<std::string> second = {"only the first", "", "", ""};
  for (int column = 0; column < 4; ++column) {
    EXPECT_EQ(cells.cell(0, column), first[static_cast<std::size_t>(column)]) << column;
    EXPECT_EQ(cells.cell(1, column), second[static_cast<std::size_t>(column)]) << column;
    EXPECT_EQ(cells.cell(2, column), "") << column;
  }
}

}  // namespace
