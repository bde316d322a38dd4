/*
 * A table model that stores every row but shows Qt only rows 0 to shownRows_ - 1. Rows appended
 * past that are kept silently until showPendingRows announces them all in one insertion. Rows put
 * among the shown ones are announced at once.
 */
#include "exui/qt/SuperlistboxModel.h"

#include "exui/qt/TextDrawing.h"

namespace exui {

// The table is flat, so a valid parent has no rows. The count is of shown rows only, and stored
// rows waiting to be shown stay out of it.
int SuperlistboxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int SuperlistboxModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant SuperlistboxModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  // Only display text is served, converted from the stored cell on each request.
  return ToQString(cell(index.row(), index.column()));
}

QVariant SuperlistboxModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  return ToQString(column(section).title);
}

void SuperlistboxModel::insertListColumn(int index, ListColumn column) {
  beginInsertColumns({}, index, index);
  columns_.insert(columns_.begin() + index, std::move(column));
  cells_.insertColumn(index);
  endInsertColumns();
}

void SuperlistboxModel::insertListRow(int index, bool show) {
  // A row put among the shown ones moves those after it, so the view must
  // hear of it at once; only appended rows can wait.
  if (index < shownRows_) {
    beginInsertRows({}, index, index);
    cells_.insertRow(index);
    ++shownRows_;
    endInsertRows();
  } else {
    // The row is stored, but shownRows_ stays put, so the view still sees the old count.
    cells_.insertRow(index);
  }
  if (show) showPendingRows();
}

void SuperlistboxModel::showPendingRows() {
  if (shownRows_ == storedRowCount()) return;
  // For example, with 10 rows shown and 15 stored, rows 10 to 14 are announced in one insertion,
  // so the view lays out once.
  beginInsertRows({}, shownRows_, storedRowCount() - 1);
  shownRows_ = storedRowCount();
  endInsertRows();
}

void SuperlistboxModel::setCell(int row, int column, const Text& text, bool show) {
  if (!cells_.set(row, column, text)) return;
  // Nothing is emitted when set refuses the cell or the row is not shown yet. A waiting row's
  // cells reach the view when the row is shown.
  if (show && row < shownRows_) emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

Text SuperlistboxModel::cell(int row, int column) const { return Text(storedCell(row, column)); }

std::string_view SuperlistboxModel::storedCell(int row, int column) const { return cells_.cell(row, column); }

void SuperlistboxModel::removeAllRows() {
  // A reset, rather than a row removal, makes the view drop all its indexes and its selection in
  // one step.
  beginResetModel();
  cells_.removeAllRows();
  shownRows_ = 0;
  endResetModel();
}

}  // namespace exui
