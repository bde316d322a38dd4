#include "app/StartProgram.h"
#include "database/Database.h"
#include "exui/Kit.h"
#include "platform/WinCom.h"
#include "runtime/FatalError.h"

int main(int argc, char* argv[]) {
  exui::Application application(argc, argv, "TXGuiFoundation");
  InstallScreenHooksOfTheKit();

  const int exitCode = StartProgram();

  // The orderly end: the shutdown routine once, then the runtime's own
  // facilities.
  RunShutdownRoutine();
  CloseAllDatabases();
  win::CoUninitialize();
  return exitCode;
}
