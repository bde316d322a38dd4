/*
 * Draws the list and handles its mouse input. A delegate paints each cell in its column's font and
 * colour, cuts long text to fit and marks the selected and hovered rows. A header paints every
 * title in one font over a gradient. The view follows the hovered row through mouse moves, leaving
 * and wheel scrolls, and repaints only the row left and the row entered. Mouse presses are handled
 * here, not by the base class: a left press on a cell selects its row and emits cellPressed, and
 * other buttons and releases are swallowed.
 */
#include "exui/qt/SuperlistboxView.h"

#include "exui/qt/Skin.h"
#include "exui/SuperlistboxEx.h"
#include "exui/qt/SuperlistboxModel.h"
#include "exui/qt/TextDrawing.h"

#include <QAbstractItemDelegate>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace exui {
namespace {

constexpr int kCellPaddingLeft = 6;
constexpr int kCellPaddingRight = 4;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

// Cells and header titles share this inset. For example, a 100-wide cell gives the text 90 pixels.
QRect TextArea(const QRect& cell) { return cell.adjusted(kCellPaddingLeft, 0, -kCellPaddingRight, 0); }

class CellPainter : public QAbstractItemDelegate {
 public:
  CellPainter(const SuperlistboxModel& model, const SuperlistboxView& view)
      : QAbstractItemDelegate(const_cast<SuperlistboxView*>(&view)), model_(model), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // A selected row shows its selected look even when it is also hovered.
    if (option.state & QStyle::State_Selected) {
      painter->fillRect(option.rect, ToQColor(exui::palette::kListSelectedRow));
      painter->setPen(ToQColor(exui::palette::kListSelectedEdge));
      painter->drawLine(option.rect.topLeft(), option.rect.topRight());
      painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    } else if (index.row() == view_.hoveredRow())
      painter->fillRect(option.rect, ToQColor(exui::palette::kListHoverRow));
    const ListColumn& column = model_.column(index.column());
    const QRect area = TextArea(option.rect);
    // Only what fits is converted and drawn: a cell may hold megabytes,
    // and every hover repaints its row.
    const QString shown = ElidedToWidth(model_.storedCell(index.row(), index.column()), column.cellFont, area.width());
    painter->save();
    // The clip keeps the text and its shadow offset from spilling into neighbouring cells.
    painter->setClipRect(option.rect);
    DrawFontText(*painter, area, kTextFlags, shown, column.cellFont, column.cellColour);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    // The width comes from the column's definition, and every row has the same fixed height.
    return {model_.column(index.column()).width, kListRowHeight};
  }

 private:
  const SuperlistboxModel& model_;
  const SuperlistboxView& view_;
};

}  // namespace

ListHeader::ListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  // Titles cannot be clicked, moved or resized, and a zero minimum lets a column be narrower than
  // the style's smallest section.
  setSectionsClickable(false);
  setSectionsMovable(false);
  setHighlightSections(false);
  setSectionResizeMode(QHeaderView::Fixed);
  setMinimumSectionSize(0);
}

void ListHeader::setTitleLook(const FontValue& font, unsigned colour) {
  font_ = font;
  colour_ = colour;
  viewport()->update();
}

// Only the height is fixed. The width still comes from QHeaderView.
QSize ListHeader::sizeHint() const { return {QHeaderView::sizeHint().width(), kListHeaderHeight}; }

void ListHeader::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  QLinearGradient ground(0, 0, 0, height());
  ground.setColorAt(0, ToQColor(exui::palette::kHeaderTop));
  ground.setColorAt(1, ToQColor(exui::palette::kHeaderBottom));
  painter.fillRect(viewport()->rect(), ground);
  painter.setPen(ToQColor(exui::palette::kHeaderSeparator));
  painter.drawLine(0, height() - 1, width(), height() - 1);
  for (int visual = 0; visual < count(); ++visual) {
    const int logical = logicalIndex(visual);
    const QRect section(sectionViewportPosition(logical), 0, sectionSize(logical), height());
    // Sections scrolled wholly out of the viewport are skipped.
    if (section.right() < 0 || section.left() > width()) continue;
    painter.setPen(ToQColor(exui::palette::kHeaderSeparator));
    // The separator sits on each section's right edge, 8 pixels below the top and 9 above the
    // bottom.
    painter.drawLine(section.right(), 8, section.right(), height() - 9);
    painter.save();
    painter.setClipRect(section);
    DrawFontText(painter, TextArea(section), kTextFlags,
                 model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString(), font_, colour_);
    painter.restore();
  }
}

SuperlistboxView::SuperlistboxView(SuperlistboxModel& model, QWidget* parent)
    : QTableView(parent), header_(new ListHeader(this)) {
  setHorizontalHeader(header_);
  setModel(&model);
  setItemDelegate(new CellPainter(model, *this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Together with row selection, a press selects a whole row and replaces any earlier selection.
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(false);
  setAlternatingRowColors(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // With no focus, the keyboard cannot move the selection, so only presses and code change it.
  setFocusPolicy(Qt::NoFocus);
  // Tracking sends move events with no button held, which the hover highlight needs.
  setMouseTracking(true);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setDefaultSectionSize(kListRowHeight);
  setStyleSheet(ScrollBarStyleSheet());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, ToQColor(exui::palette::kListBackground));
  palette.setColor(QPalette::Highlight, Qt::transparent);  // the cells draw the selected look
  setPalette(palette);
  // The viewport fills itself with the palette's Base colour before the cells paint.
  viewport()->setAutoFillBackground(true);
}

void SuperlistboxView::updateRow(int row) {
  // Out-of-range rows, including -1, are ignored, so hover code can pass "none" freely.
  if (row >= 0 && row < model()->rowCount())
    viewport()->update(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
}

void SuperlistboxView::forgetHoveredRow() { hoveredRow_ = -1; }

void SuperlistboxView::setHoveredRow(int row) {
  if (row == hoveredRow_) return;
  // The row being left is repainted without its highlight, then the new row with it.
  updateRow(hoveredRow_);
  hoveredRow_ = row;
  updateRow(hoveredRow_);
}

void SuperlistboxView::mousePressEvent(QMouseEvent* event) {
  // The event is accepted and the base class is not called, so it starts no selection, drag or
  // editing of its own.
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid()) return;
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  emit cellPressed(index.row(), index.column());
}

void SuperlistboxView::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// Swallowing the double click means a double click's second press changes nothing.
void SuperlistboxView::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void SuperlistboxView::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  // rowAt gives -1 below the last row, which clears the hover.
  setHoveredRow(rowAt(event->position().toPoint().y()));
}

void SuperlistboxView::leaveEvent(QEvent* event) {
  QTableView::leaveEvent(event);
  setHoveredRow(-1);
}

void SuperlistboxView::wheelEvent(QWheelEvent* event) {
  QTableView::wheelEvent(event);
  // After the content scrolls, a different row lies under a cursor that has not moved, so the
  // hover is worked out again.
  setHoveredRow(rowAt(event->position().toPoint().y()));
}

}  // namespace exui
