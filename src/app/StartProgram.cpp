#include "app/StartProgram.h"

#include "app/MainWindow.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/CategoryTable.h"
#include "exui/Kit.h"
#include "form/MainForm.h"
#include "platform/WinCom.h"
#include "runtime/FatalError.h"
#include "runtime/RunDirectory.h"
#include "runtime/ScreenHooks.h"
#include "runtime/Text.h"

namespace {
const Text kCannotLoadWindow = Gbk("载入启动窗口失败");
const Text kPasswordRefused =
    Gbk("环境变量" + std::string(kCataloguePasswordVariable) + "含有GBK无法表示的字符，无法读取数据库！");
constexpr int kPasswordRefusedExitCode = 1;
}  // namespace

int StartProgram() {
  // 1. The platform: the typing automation object is made on this thread.
  //    Neither result is examined.
  win::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  FixRunDirectory();
  //    The password setting is read once, here. One that no catalogue can
  //    be made with is said once, before any window, rather than as a
  //    missing file at every load.
  if (!CataloguePassword()) {
    ShowMessageBox(kPasswordRefused, MB_ICONEXCLAMATION, "Error");
    return kPasswordRefusedExitCode;
  }

  // 2.
  RegisterShutdownRoutine(ReleaseCurrentCategory);

  // 3. Created hidden, the created event lists the spells, then it is shown.
  if (!LoadMainWindow()) ReportFatalError(0, kCannotLoadWindow);

  // 4. Closing the main window ends the loop.
  if (MainWindow().window != nullptr) exui::RunMessageLoop();
  ReleaseMainWindow();
  return 0;
}

void ReleaseCurrentCategory() { currentCategory.clear(); }

void InstallScreenHooksOfTheKit() {
  ScreenHooks hooks;
  hooks.showMessageBox = exui::ShowMessageBox;
  hooks.processEvents = exui::DispatchPendingEvents;
  hooks.mainWindowHandle = [] {
    exui::FrameWindow* window = MainWindow().window;
    return window != nullptr ? window->handle() : win::HWND{};
  };
  InstallScreenHooks(hooks);
}
