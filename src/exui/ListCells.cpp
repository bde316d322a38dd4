#include "exui/ListCells.h"

namespace exui {

namespace {

constexpr unsigned char kMoreLengthBytes = 0x80;
constexpr unsigned kLengthBitsPerByte = 7;

void AppendCell(Text& packed, std::string_view text) {
  std::size_t length = text.size();
  for (; length >= kMoreLengthBytes; length >>= kLengthBitsPerByte)
    packed += static_cast<char>(kMoreLengthBytes | (length & (kMoreLengthBytes - 1)));
  packed += static_cast<char>(length);
  packed += text;
}

// The cells of a packed row, one at a time from the first.
class PackedCells {
 public:
  explicit PackedCells(std::string_view packed) : packed_(packed) {}

  bool atEnd() const { return at_ >= packed_.size(); }
  // Where the next cell begins (its length).
  std::size_t offset() const { return at_; }
  std::string_view next() {
    std::size_t length = 0;
    unsigned shift = 0;
    unsigned char byte = kMoreLengthBytes;
    while ((byte & kMoreLengthBytes) != 0 && at_ < packed_.size()) {
      byte = static_cast<unsigned char>(packed_[at_++]);
      length |= static_cast<std::size_t>(byte & (kMoreLengthBytes - 1)) << shift;
      shift += kLengthBitsPerByte;
    }
    const std::string_view cell = packed_.substr(at_, length);
    at_ += cell.size();
    return cell;
  }

 private:
  std::string_view packed_;
  std::size_t at_ = 0;
};

}  // namespace

void ListCells::insertColumn(int index) {
  ++columnCount_;
  for (Text& row : rows_) {
    PackedCells cells(row);
    for (int column = 0; column < index && !cells.atEnd(); ++column) cells.next();
    // A row that holds cells from the index on gets an empty one there.
    if (!cells.atEnd()) row.insert(cells.offset(), 1, '\0');
  }
}

void ListCells::insertRow(int index) { rows_.insert(rows_.begin() + index, Text()); }

bool ListCells::set(int row, int column, std::string_view text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return false;
  // A text of no more bytes than the bound has no more characters either.
  if (text.size() > kCellCharacters) text = text.substr(0, GbkHeadLength(text, kCellCharacters));
  Text& packed = rows_[static_cast<std::size_t>(row)];
  Text changed;
  PackedCells cells(packed);
  for (int n = 0; n <= column || !cells.atEnd(); ++n) {
    const std::string_view old = cells.atEnd() ? std::string_view() : cells.next();
    AppendCell(changed, n == column ? text : old);
  }
  packed = std::move(changed);
  return true;
}

std::string_view ListCells::cell(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
  PackedCells cells(rows_[static_cast<std::size_t>(row)]);
  for (int n = 0; n < column && !cells.atEnd(); ++n) cells.next();
  return cells.atEnd() ? std::string_view() : cells.next();
}

}  // namespace exui
