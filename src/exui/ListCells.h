// The multi-column list's texts, kept by the list itself (both kits' lists
// hold theirs here; their views are only told how many rows there are).
// Rows and columns count from 0. A row holds no more cells than have been
// written; the rest read as the empty text.
//
// A cell keeps the head of its text that a list can show, cut at a
// character boundary: a column shows at most one character per pixel, and
// no screen has kCellCharacters pixels side by side, so a longer text still
// draws cut, with its ellipsis. A catalogue's values of megabytes then cost
// the list a few kilobytes each; whoever needs a value whole (the search)
// has it before it reaches the list.
//
// A row's cells are packed into one text, each cell its byte length (seven
// bits a byte, lowest first) and its bytes: a row of short cells fits in
// the text itself, so a catalogue of millions of one-byte records costs the
// list tens of bytes a row, not a block per cell.
#pragma once

#include "runtime/Text.h"

#include <cstddef>
#include <deque>
#include <string_view>

namespace exui {

// Where the list commands' position (from 1; kAppend or any position out of
// range: after the last) puts a new row or column among count of them, as
// an index from 0.
inline int InsertIndex(int position, int count) {
  return position >= 1 && position <= count + 1 ? position - 1 : count;
}

inline constexpr std::size_t kCellCharacters = 8192;

class ListCells {
 public:
  int rowCount() const { return static_cast<int>(rows_.size()); }
  int columnCount() const { return columnCount_; }

  // index from 0 to the count: the new one goes before the one there.
  void insertColumn(int index);
  void insertRow(int index);
  // False, and nothing kept, for a cell that does not exist. Keeps the
  // text's head of kCellCharacters.
  bool set(int row, int column, std::string_view text);
  // The stored text itself, for drawing a cell without copying it; valid
  // until the row changes.
  std::string_view cell(int row, int column) const;
  void removeAllRows() { rows_.clear(); }

 private:
  int columnCount_ = 0;
  // A deque grows without moving the rows it holds.
  std::deque<Text> rows_;
};

}  // namespace exui
