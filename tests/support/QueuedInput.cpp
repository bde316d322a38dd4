/*
 * Hands synthetic key and mouse input to Qt's window-system interface with asynchronous delivery,
 * so nothing reaches a widget until the event loop runs. Tests queue their input first and then
 * call DispatchQueuedInput, which drains the queue in order.
 */
#include "tests/support/QueuedInput.h"

#include <qpa/qwindowsysteminterface.h>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

}  // namespace

// Forwards the widget's native window handle.
void QueueKeystrokes(QWidget* window, const QString& typed) { QueueKeystrokes(window->windowHandle(), typed); }

void QueueKeystrokes(QWindow* window, const QString& typed) {
  for (const QChar c : typed) {
    const bool backspace = c == u'\b';
    // The key code is the upper-case character code, so 'a' and 'A' both give Key_A (0x41). The
    // text carries the actual character, and Shift is added only for upper-case letters.
    const int key = backspace ? int{Qt::Key_Backspace} : c.toUpper().unicode();
    const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QWindowSystemInterface::handleKeyEvent<Queued>(window, type, key, modifiers, QString(c));
    }
  }
}

void QueueKey(QWidget* window, Qt::Key key) {
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QWindowSystemInterface::handleKeyEvent<Queued>(window->windowHandle(), type, key, Qt::NoModifier);
  }
}

// Events go to the top-level window's handle, so the point is mapped into that window's
// coordinates. The press holds LeftButton; the release holds none and names LeftButton as the
// button that changed.
void QueueLeftClick(QWidget* widget, QPoint at) {
  QWidget* window = widget->window();
  const QPointF local = widget->mapTo(window, at);
  const QPointF global = widget->mapToGlobal(at);
  QWindowSystemInterface::handleMouseEvent<Queued>(window->windowHandle(), local, global, Qt::LeftButton,
                                                   Qt::LeftButton, QEvent::MouseButtonPress);
  QWindowSystemInterface::handleMouseEvent<Queued>(window->windowHandle(), local, global, Qt::NoButton, Qt::LeftButton,
                                                   QEvent::MouseButtonRelease);
}

// Loops until the window-system queue is empty; the last pass delivers events that handling the
// input posted in turn.
void DispatchQueuedInput() {
  do {
    QCoreApplication::processEvents();
  } while (QWindowSystemInterface::windowSystemEventsQueued() > 0);
  QCoreApplication::processEvents();
}
