#include "app/QtScreenHooks.h"

#include "app/MainForm.h"
#include "runtime/GbkCodec.h"
#include "runtime/MessageBox.h"
#include "runtime/ScreenHooks.h"

#include <QApplication>
#include <QMessageBox>

namespace {

int ShowQtMessageBox(const Text& text, const Text& caption, unsigned flags) {
  const QMessageBox::Icon icon =
      (flags & MB_ICONEXCLAMATION) == MB_ICONEXCLAMATION ? QMessageBox::Warning
      : (flags & MB_ICONHAND) != 0                       ? QMessageBox::Critical
                                                         : QMessageBox::NoIcon;
  // No owner window. Task-modal: every window of the program is blocked
  // while the box is open.
  QMessageBox box(icon, QString::fromStdString(GbkToUtf8(caption)), QString::fromStdString(GbkToUtf8(text)),
                  QMessageBox::Ok);
  box.setWindowModality((flags & MB_TASKMODAL) != 0 ? Qt::ApplicationModal : Qt::NonModal);
  box.exec();
  return 1;
}

}  // namespace

void DispatchPendingEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // What the handlers just run have posted (the close button's destruction
  // request) is pending as well; Qt would leave it for the next pass.
  QCoreApplication::sendPostedEvents();
}

void InstallQtScreenHooks() {
  ScreenHooks hooks;
  hooks.showMessageBox = ShowQtMessageBox;
  hooks.processEvents = DispatchPendingEvents;
  hooks.mainWindowHandle = [] {
    QWidget* window = MainWindow().window;
    return window != nullptr ? reinterpret_cast<win::HWND>(window->winId()) : win::HWND{};
  };
  InstallScreenHooks(hooks);
}
