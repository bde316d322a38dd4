// The Qt side of exui/SuperlistboxEx.h.
#pragma once

#include "exui/ControlEx.h"
#include "exui/FontValue.h"
#include "runtime/Text.h"

class QTableView;

namespace exui {

class SuperlistboxModel;
class SuperlistboxView;

class SuperlistboxEx : public ControlEx {
  Q_OBJECT
 public:
  explicit SuperlistboxEx(QWidget* parent = nullptr);
  ~SuperlistboxEx() override;

  // position: the new column's number, or kAppend. Returns its number.
  int insertColumn(int position, int width, const Text& title, const FontValue& cellFont, unsigned cellColour);
  int columnCount() const;
  Text columnTitle(int column) const;
  int columnWidth(int column) const;  // as laid out by the header

  // position: the new row's number, or kAppend. Returns its number. With
  // repaint false an appended row waits for refresh().
  int insertRow(int position, bool repaint);
  int rowCount() const;  // every row, shown or still waiting for refresh()

  // A cell that does not exist is left alone, and reads as the empty text.
  void setCellText(int row, int column, const Text& text, bool repaint);
  Text cellText(int row, int column) const;

  // No rows, no selection, current row 0; repainted at once.
  void removeAllRows();

  // selected: that row becomes the only selected row and the current row;
  // otherwise it is deselected.
  void setRowSelected(int row, bool selected);
  int currentRow() const;  // the selected row, 0 for none

  // Lays out rows added without repainting and repaints: the whole list
  // for row 0, that row otherwise.
  void refresh(int row = 0);

  FontValue headerFont() const { return headerFont_; }
  void setHeaderFont(const FontValue& font);
  unsigned headerColour() const { return headerColour_; }
  void setHeaderColour(unsigned colour);

  QTableView* view() const;

 signals:
  // The left mouse button went down over a cell.
  void rowPressed(int row, int column);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  SuperlistboxModel* model_;
  SuperlistboxView* view_;
  FontValue headerFont_;
  unsigned headerColour_;
};

}  // namespace exui
