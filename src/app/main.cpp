#include "app/StartProgram.h"
#include "database/Database.h"
#include "platform/WinCom.h"
#include "runtime/FatalError.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  // The class under which the window registers (WM_CLASS on X11).
  QApplication::setApplicationName(QStringLiteral("TXGuiFoundation"));
  QApplication application(argc, argv);
  InstallQtScreenHooks();

  const int exitCode = StartProgram();

  // The orderly end: the shutdown routine once, then the runtime's own
  // facilities.
  RunShutdownRoutine();
  CloseAllDatabases();
  win::CoUninitialize();
  return exitCode;
}
