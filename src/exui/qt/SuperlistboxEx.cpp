/*
 * A list control that wraps a table model and a kit-drawn table view, and paints a one-pixel frame
 * round them. Its public rows and columns count from 1, and each call converts them to the model's
 * 0-based indexes. The model stores columns and cells. The view draws them and reports left
 * presses, which come back out as rowPressed in 1-based numbers. Rows added without repainting
 * stay unseen by the view until refresh or setRowSelected shows them.
 */
#include "exui/SuperlistboxEx.h"

#include "exui/ListCells.h"
#include "exui/qt/Skin.h"
#include "exui/qt/SuperlistboxModel.h"
#include "exui/qt/SuperlistboxView.h"

#include <QItemSelectionModel>
#include <QPainter>

namespace exui {
namespace {

constexpr int kFrameWidth = 1;

}  // namespace

SuperlistboxEx::SuperlistboxEx(QWidget* parent)
    : ControlEx(parent),
      model_(new SuperlistboxModel(this)),
      view_(new SuperlistboxView(*model_, this)),
      headerColour_(kAccentColour) {
  // The header title starts bold at 18 pixels in the accent colour. Each setter below sends both
  // values to the header again.
  headerFont_.size = 18;
  headerFont_.style = kStyleBold;
  view_->header()->setTitleLook(headerFont_, headerColour_);
  connect(view_, &SuperlistboxView::cellPressed, this,
          [this](int row, int column) { emit rowPressed(row + 1, column + 1); });
}

SuperlistboxEx::~SuperlistboxEx() = default;

int SuperlistboxEx::insertColumn(int position, int width, const Text& title, const FontValue& cellFont,
                                 unsigned cellColour) {
  const int index = InsertIndex(position, columnCount());
  // The model keeps the width for the delegate's size hint, while the header section is resized
  // here so the layout follows at once.
  model_->insertListColumn(index, ListColumn{title, width, cellFont, cellColour});
  view_->horizontalHeader()->resizeSection(index, width);
  // The index is 0-based, so adding one gives the 1-based number.
  return index + 1;
}

int SuperlistboxEx::columnCount() const { return model_->columnCount(); }

Text SuperlistboxEx::columnTitle(int column) const {
  // An out-of-range column reads as empty text, and never reaches the model.
  return column >= 1 && column <= columnCount() ? model_->column(column - 1).title : Text();
}

int SuperlistboxEx::columnWidth(int column) const {
  return column >= 1 && column <= columnCount() ? view_->horizontalHeader()->sectionSize(column - 1) : 0;
}

int SuperlistboxEx::insertRow(int position, bool repaint) {
  const int index = InsertIndex(position, rowCount());
  model_->insertListRow(index, repaint);
  return index + 1;
}

int SuperlistboxEx::rowCount() const { return model_->storedRowCount(); }

void SuperlistboxEx::setCellText(int row, int column, const Text& text, bool repaint) {
  model_->setCell(row - 1, column - 1, text, repaint);
}

Text SuperlistboxEx::cellText(int row, int column) const { return model_->cell(row - 1, column - 1); }

void SuperlistboxEx::removeAllRows() {
  model_->removeAllRows();
  // The old hovered index would point at a row that later insertions could fill, which would draw
  // it hovered without the mouse over it.
  view_->forgetHoveredRow();
  // repaint, unlike update, paints the emptied list before returning.
  view_->viewport()->repaint();
}

void SuperlistboxEx::setRowSelected(int row, bool selected) {
  if (row < 1 || row > rowCount()) return;
  model_->showPendingRows();  // a row must be laid out to be selected
  const QModelIndex index = model_->index(row - 1, 0);
  // ClearAndSelect over Rows makes this row the only selected one and the current index. Deselect
  // leaves the current index where it was.
  if (selected)
    view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  else
    view_->selectionModel()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

int SuperlistboxEx::currentRow() const {
  const QModelIndexList rows = view_->selectionModel()->selectedRows();
  // The view allows one selected row at most, so the first selected row is the only one.
  return rows.isEmpty() ? 0 : rows.first().row() + 1;
}

void SuperlistboxEx::refresh(int row) {
  // Pending rows are announced first, so the repaint below includes them.
  model_->showPendingRows();
  if (row == 0) {
    view_->viewport()->update();
    // The header viewport is repainted too, so changed titles show.
    view_->horizontalHeader()->viewport()->update();
  } else {
    view_->updateRow(row - 1);
  }
}

void SuperlistboxEx::setHeaderFont(const FontValue& font) {
  headerFont_ = font;
  view_->header()->setTitleLook(headerFont_, headerColour_);
}

void SuperlistboxEx::setHeaderColour(unsigned colour) {
  headerColour_ = colour;
  view_->header()->setTitleLook(headerFont_, headerColour_);
}

QTableView* SuperlistboxEx::view() const { return view_; }

void SuperlistboxEx::resizeEvent(QResizeEvent*) {
  // The view fills the control inset by the frame width on every side, so the painted frame stays
  // visible. For example, a 200 by 100 control puts the view at (1,1), 198 by 98.
  view_->setGeometry(rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth));
}

void SuperlistboxEx::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintListFrame(painter, rect());
}

void OnRowPressed(SuperlistboxEx& list, std::function<void(int row, int column)> handler) {
  // Every earlier connection to rowPressed is dropped first, so only the latest handler runs.
  // Using the list as context ends the connection when the list is destroyed.
  QObject::disconnect(&list, &SuperlistboxEx::rowPressed, nullptr, nullptr);
  QObject::connect(&list, &SuperlistboxEx::rowPressed, &list, std::move(handler));
}

}  // namespace exui
