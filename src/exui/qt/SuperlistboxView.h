// The list's view: a table view drawn by the kit (header, cells, the
// selected row and the row under the mouse). Only a left press over a row
// does anything: it selects the row and raises cellPressed. Other buttons,
// releases, a double click's second press, dragging and the keyboard
// (the view takes no focus) leave the selection alone.
#pragma once

#include "exui/FontValue.h"

#include <QHeaderView>
#include <QTableView>

namespace exui {

class SuperlistboxModel;

class ListHeader : public QHeaderView {
  Q_OBJECT
 public:
  explicit ListHeader(QWidget* parent);

  void setTitleLook(const FontValue& font, unsigned colour);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  FontValue font_;
  unsigned colour_ = 0;
};

class SuperlistboxView : public QTableView {
  Q_OBJECT
 public:
  SuperlistboxView(SuperlistboxModel& model, QWidget* parent);

  ListHeader* header() const { return header_; }
  int hoveredRow() const { return hoveredRow_; }  // -1 for none
  void updateRow(int row);
  void forgetHoveredRow();

 signals:
  void cellPressed(int row, int column);  // counted from 0

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void setHoveredRow(int row);

  ListHeader* header_;
  int hoveredRow_ = -1;
};

}  // namespace exui
