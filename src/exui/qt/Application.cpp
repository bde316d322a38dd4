// The application on Qt: QApplication's loop, posted calls and QMessageBox.
#include "exui/Kit.h"
#include "exui/qt/TextDrawing.h"
#include "platform/WinTypes.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>

namespace exui {
namespace {
std::unique_ptr<QApplication> application;
}

Application::Application(int& argc, char** argv, const char* className) {
  QApplication::setApplicationName(QString::fromLatin1(className));
  application = std::make_unique<QApplication>(argc, argv);
  // The program ends its loop itself, when its main window is destroyed.
  QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() { application.reset(); }

int RunMessageLoop() { return QApplication::exec(); }

void QuitMessageLoop(int code) { QCoreApplication::exit(code); }

void PostToMessageLoop(std::function<void()> task) {
  QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
}

void DispatchPendingEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // What the handlers just run have posted (the close button's destruction
  // request) is pending as well; Qt would leave it for the next pass.
  QCoreApplication::sendPostedEvents();
}

int ShowMessageBox(const Text& text, const Text& caption, unsigned flags) {
  const QMessageBox::Icon icon = (flags & MB_ICONEXCLAMATION) == MB_ICONEXCLAMATION ? QMessageBox::Warning
                                 : (flags & MB_ICONHAND) != 0                       ? QMessageBox::Critical
                                                                                    : QMessageBox::NoIcon;
  // No owner window. Task-modal: every window of the program is blocked
  // while the box is open.
  QMessageBox box(icon, ToQString(caption), ToQString(text), QMessageBox::Ok);
  box.setWindowModality((flags & MB_TASKMODAL) != 0 ? Qt::ApplicationModal : Qt::NonModal);
  box.exec();
  return 1;  // IDOK
}

}  // namespace exui
