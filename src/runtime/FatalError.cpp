#include "runtime/FatalError.h"

#include "runtime/ScreenHooks.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace {
// GBK texts of the report.
const Text kHeading = Gbk("运行时出错!");
const Text kCodeLabel = Gbk("错误代码：");
const Text kTextLabel = Gbk("错误信息：");
const Text kCaption = Gbk("错误");
const Text kLineBreak = "\r\n";
}  // namespace

Text ComposeFatalErrorMessage(int code, const Text& text) {
  Text message = kHeading + kLineBreak + kLineBreak;
  if (code != 0) message += kCodeLabel + std::to_string(code) + kLineBreak + kLineBreak;
  if (!text.empty()) message += kTextLabel + text + kLineBreak;
  return message;
}

void ReportFatalError(int code, const Text& text) {
  // Not task-modal: the box is the runtime's own, not the program's.
  ShowBoxThroughHooks(ComposeFatalErrorMessage(code, text), kCaption, MB_OK | MB_ICONHAND);
  ClearShutdownRoutine();
  // No destructors, no atexit handlers: the process ends here, with -1.
  std::_Exit(-1);
}

namespace {
ShutdownRoutine slot = nullptr;
}

void RegisterShutdownRoutine(ShutdownRoutine routine) { slot = routine; }

void RunShutdownRoutine() {
  if (ShutdownRoutine routine = std::exchange(slot, nullptr)) routine();
}

void ClearShutdownRoutine() { slot = nullptr; }
