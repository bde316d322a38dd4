/*
 * Holds the list's cells as rows of Text, plus the columns, with Qt's 0-based indices. rows_ can
 * hold more rows than the view knows of: shownRows_ counts the leading rows already reported to
 * Qt, and rowCount reports only those. showPendingRows later announces the rest in one
 * beginInsertRows batch. Cells are stored sparsely, since a row's vector grows only when one of
 * its cells is written, and a read past its end gives an empty Text.
 */
#include "exui/SuperlistboxModel.h"

#include "exui/TextDrawing.h"

namespace exui {

int SuperlistboxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int SuperlistboxModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant SuperlistboxModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return ToQString(cell(index.row(), index.column()));
}

QVariant SuperlistboxModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  return ToQString(column(section).title);
}

void SuperlistboxModel::insertListColumn(int index, ListColumn column) {
  beginInsertColumns({}, index, index);
  columns_.insert(columns_.begin() + index, std::move(column));
  // Only rows already reaching past index need an empty cell shifted in. Shorter rows stay short,
  // because reads beyond a row's end come back empty anyway.
  for (auto& row : rows_)
    if (static_cast<int>(row.size()) > index) row.insert(row.begin() + index, Text());
  endInsertColumns();
}

void SuperlistboxModel::insertListRow(int index, bool show) {
  // A row put among the shown ones moves those after it, so the view must
  // hear of it at once; only appended rows can wait.
  if (index < shownRows_) {
    beginInsertRows({}, index, index);
    rows_.insert(rows_.begin() + index, std::vector<Text>());
    ++shownRows_;
    endInsertRows();
  } else {
    // Past the shown rows nothing moves in the view, so the row is stored without telling Qt.
    rows_.insert(rows_.begin() + index, std::vector<Text>());
  }
  if (show) showPendingRows();
}

void SuperlistboxModel::showPendingRows() {
  if (shownRows_ == storedRowCount()) return;
  // For example, with 5 rows stored and 3 shown, rows 3 to 4 are announced together.
  beginInsertRows({}, shownRows_, storedRowCount() - 1);
  shownRows_ = storedRowCount();
  endInsertRows();
}

void SuperlistboxModel::setCell(int row, int column, const Text& text, bool show) {
  // Out-of-range writes are dropped silently.
  if (row < 0 || row >= storedRowCount() || column < 0 || column >= columnCount()) return;
  auto& cells = rows_[static_cast<std::size_t>(row)];
  // For example, writing column 4 into an empty row makes it 5 cells long.
  if (static_cast<int>(cells.size()) <= column) cells.resize(static_cast<std::size_t>(column) + 1);
  cells[static_cast<std::size_t>(column)] = text;
  // Cells of rows not yet shown raise no signal, because the batch in showPendingRows brings them
  // into the view.
  if (show && row < shownRows_) emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

Text SuperlistboxModel::cell(int row, int column) const { return storedCell(row, column); }

const Text& SuperlistboxModel::storedCell(int row, int column) const {
  // This is static so that missing cells can still be returned by reference.
  static const Text unwritten;
  if (row < 0 || row >= storedRowCount() || column < 0 || column >= columnCount()) return unwritten;
  const auto& cells = rows_[static_cast<std::size_t>(row)];
  return column < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column)] : unwritten;
}

void SuperlistboxModel::removeAllRows() {
  beginResetModel();
  rows_.clear();
  shownRows_ = 0;
  endResetModel();
}

}  // namespace exui
