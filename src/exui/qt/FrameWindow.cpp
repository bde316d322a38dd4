/*
 * A frameless window of fixed size that can centre itself on the primary screen, and that turns
 * each close request into a call to its handler instead of closing.
 */
#include "exui/FrameWindow.h"

#include "exui/qt/TextDrawing.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace exui {

void MakeBorderless(QWidget& window) {
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
}

FrameWindow::FrameWindow(const Text& title, int width, int height) {
  setWindowTitle(ToQString(title));
  MakeBorderless(*this);
  // Minimum and maximum at the window's size.
  setFixedSize(width, height);
}

void FrameWindow::showCentred() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The leftover space is split evenly on each side. For example, a 400-wide window on a 1920-wide
  // screen goes to x 760.
  move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
  show();
}

win::HWND FrameWindow::handle() const { return reinterpret_cast<win::HWND>(winId()); }

void FrameWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open, so the handler alone decides what closing means.
  // With no handler set, a close request does nothing.
  event->ignore();
  if (onCloseRequest_) onCloseRequest_();
}

}  // namespace exui
