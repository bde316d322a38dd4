#include "app/StartProgram.h"

#include "app/MainWindow.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/CategoryTable.h"
#include "form/MainForm.h"
#include "platform/WinCom.h"
#include "runtime/FatalError.h"
#include "runtime/RunDirectory.h"
#include "runtime/ScreenHooks.h"
#include "runtime/Text.h"

#include <QApplication>
#include <QMessageBox>

namespace {
const Text kCannotLoadWindow = Gbk("载入启动窗口失败");
}

int StartProgram() {
  // 1. The platform: the typing automation object is made on this thread.
  //    Neither result is examined.
  win::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  FixRunDirectory();
  CataloguePassword();  // the setting is read once, at start-up

  // 2.
  RegisterShutdownRoutine(ReleaseCurrentCategory);

  // 3. Created hidden, the created event lists the spells, then it is shown.
  if (!LoadMainWindow()) ReportFatalError(0, kCannotLoadWindow);

  // 4. Closing the main window ends the loop.
  if (MainWindow().window != nullptr) {
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::exec();
  }
  ReleaseMainWindow();
  return 0;
}

void ReleaseCurrentCategory() { currentCategory.clear(); }

namespace {

int ShowQtMessageBox(const Text& text, const Text& caption, unsigned flags) {
  const QMessageBox::Icon icon = (flags & MB_ICONEXCLAMATION) == MB_ICONEXCLAMATION ? QMessageBox::Warning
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
