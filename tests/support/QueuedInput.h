// Input handed to the window system's queue, as when the user types or
// clicks faster than the program handles it: nothing is delivered until the
// event loop runs, and then it all arrives in order.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;
class QWindow;

// A press and a release per character, for the window of the focus widget.
// "\b" is Backspace.
void QueueKeystrokes(QWidget* window, const QString& typed);
// The same for a window's handle; safe from another thread than the GUI
// one, as input from the window system is (a typist at work while the GUI
// thread is busy).
void QueueKeystrokes(QWindow* window, const QString& typed);

// A press and a release of a key that types nothing (an arrow, Shift).
void QueueKey(QWidget* window, Qt::Key key);

// A left press and release at a point of widget.
void QueueLeftClick(QWidget* widget, QPoint at);

// Delivers everything queued, and whatever that input posted in turn.
void DispatchQueuedInput();
