#include "app/StartProgram.h"

#include "app/MainForm.h"
#include "app/MainWindowLifetime.h"
#include "catalogue/CataloguePassword.h"
#include "catalogue/CurrentCategory.h"
#include "platform/WinCom.h"
#include "runtime/FatalError.h"
#include "runtime/RunDirectory.h"
#include "runtime/ShutdownRoutine.h"

#include <QApplication>

namespace {
const Text kCannotLoadWindow = "\xD4\xD8\xC8\xEB\xC6\xF4\xB6\xAF\xB4\xB0\xBF\xDA\xCA\xA7\xB0\xDC";  // 载入启动窗口失败
}

int StartProgram() {
  // 1. The platform: the typing automation object is made on this thread.
  //    Neither result is examined.
  win::CoInitializeEx(nullptr, win::COINIT_APARTMENTTHREADED);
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
