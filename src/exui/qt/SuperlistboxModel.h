// The list's rows and columns. Rows appended while repainting is suppressed
// are stored at once but announced to the view only by showPendingRows(), in
// one insertion, so that a long load costs the view one layout.
#pragma once

#include "exui/FontValue.h"
#include "exui/ListCells.h"
#include "runtime/Text.h"

#include <QAbstractTableModel>

#include <vector>

namespace exui {

struct ListColumn {
  Text title;
  int width = 0;
  FontValue cellFont;
  unsigned cellColour = 0;
};

// Indexes here count from 0, as Qt's do.
class SuperlistboxModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;  // shown rows
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  int storedRowCount() const { return cells_.rowCount(); }
  const ListColumn& column(int index) const { return columns_[static_cast<std::size_t>(index)]; }

  void insertListColumn(int index, ListColumn column);
  // index == storedRowCount() appends; show false lets an appended row wait.
  void insertListRow(int index, bool show);
  void showPendingRows();
  void setCell(int row, int column, const Text& text, bool show);
  Text cell(int row, int column) const;
  // The stored text itself, for drawing a cell without copying it.
  std::string_view storedCell(int row, int column) const;
  void removeAllRows();

 private:
  std::vector<ListColumn> columns_;
  ListCells cells_;
  int shownRows_ = 0;  // rows 0 .. shownRows_ - 1 are known to the view
};

}  // namespace exui
