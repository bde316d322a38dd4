#include "exui/ListCells.h"

namespace exui {

void ListCells::insertColumn(int index) {
  ++columnCount_;
  for (auto& row : rows_)
    if (static_cast<int>(row.size()) > index) row.insert(row.begin() + index, Text());
}

void ListCells::insertRow(int index) { rows_.insert(rows_.begin() + index, std::vector<Text>()); }

bool ListCells::set(int row, int column, const Text& text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return false;
  auto& cells = rows_[static_cast<std::size_t>(row)];
  if (static_cast<int>(cells.size()) <= column) cells.resize(static_cast<std::size_t>(column) + 1);
  // A text of no more bytes than the bound has no more characters either.
  const std::size_t kept = text.size() <= kCellCharacters ? text.size() : GbkHeadLength(text, kCellCharacters);
  cells[static_cast<std::size_t>(column)].assign(text, 0, kept);
  return true;
}

const Text& ListCells::cell(int row, int column) const {
  static const Text unwritten;
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return unwritten;
  const auto& cells = rows_[static_cast<std::size_t>(row)];
  return column < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column)] : unwritten;
}

}  // namespace exui
