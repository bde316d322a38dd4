/*
 * Paints the window skin over a whole window and lets its top strip of kDragStripHeight pixels
 * drag that window. With a parent it lies beneath the parent's other children and follows the
 * parent's size through an event filter. A left press in the strip starts a move, which the window
 * manager performs or which mouse moves follow until the release.
 */
#include "exui/WindowEx.h"

#include "exui/FrameWindow.h"
#include "exui/qt/Skin.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace exui {

WindowEx::WindowEx(QWidget* parent) : ControlEx(parent) {
  MakeBorderless(*window());
  if (parent) {
    setGeometry(parent->rect());
    // Lowest among its siblings, so the other controls draw over the skin.
    lower();
    parent->installEventFilter(this);
  }
}

bool WindowEx::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return ControlEx::eventFilter(watched, event);
}

void WindowEx::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintWindowSkin(painter, rect(), kDragStripHeight);
}

void WindowEx::mousePressEvent(QMouseEvent* event) {
  // An ignored press goes on to the parent, so other buttons and presses below the strip stay with
  // it.
  if (event->button() != Qt::LeftButton || event->position().y() >= kDragStripHeight) {
    event->ignore();
    return;
  }
  // The window manager moves the window where it can; elsewhere (a
  // platform without one) the skin follows the mouse itself.
  QWindow* handle = window()->windowHandle();
  if (handle && handle->startSystemMove()) return;
  dragging_ = true;
  // Example: window at (100, 50) and press at (130, 60) give (30, 10); a move to (200, 80) then
  // places the window at (170, 70).
  dragOffset_ = event->globalPosition().toPoint() - window()->pos();
}

void WindowEx::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) window()->move(event->globalPosition().toPoint() - dragOffset_);
}

void WindowEx::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
}

}  // namespace exui
