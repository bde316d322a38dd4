/*
 * Keeps the one set of screen hooks that the runtime calls through. The set starts with defaults,
 * and InstallScreenHooks fills any hook left empty, so the callers never call an empty hook.
 */
#include "runtime/ScreenHooks.h"

#include "runtime/Text.h"

#include <cstdio>
#include <utility>

namespace {

// Without a screen (tools, unit tests) a box is written to standard error
// and answered with OK at once.
int WriteBoxToStandardError(const Text& text, const Text& caption, unsigned) {
  // Caption and text are GBK, so both are converted to UTF-8 before printing.
  std::fprintf(stderr, "[%s] %s\n", GbkToUtf8(caption).c_str(), GbkToUtf8(text).c_str());
  return 1;
}

ScreenHooks& InstalledHooks() {
  // The defaults are a box printed to standard error, an event dispatch that does nothing and a
  // null main window handle.
  static ScreenHooks hooks{WriteBoxToStandardError, [] {}, [] { return win::HWND{}; }};
  return hooks;
}

}  // namespace

ScreenHooks InstallScreenHooks(ScreenHooks hooks) {
  if (!hooks.showMessageBox) hooks.showMessageBox = WriteBoxToStandardError;
  if (!hooks.processEvents) hooks.processEvents = [] {};
  if (!hooks.mainWindowHandle) hooks.mainWindowHandle = [] { return win::HWND{}; };
  // The previous set is returned so a test can put it back.
  return std::exchange(InstalledHooks(), std::move(hooks));
}

int ShowBoxThroughHooks(const Text& text, const Text& caption, unsigned flags) {
  return InstalledHooks().showMessageBox(text, caption, flags);
}

void ProcessEvents() { InstalledHooks().processEvents(); }

win::HWND MainWindowHandle() { return InstalledHooks().mainWindowHandle(); }

int ShowMessageBox(const Text& text, unsigned flags, const Text& caption) {
  // A system-modal box keeps its flags; for any other box, MB_ICONEXCLAMATION (0x30) becomes 0x30
  // | 0x2000 = 0x2030.
  if ((flags & MB_SYSTEMMODAL) == 0) flags |= MB_TASKMODAL;
  return ShowBoxThroughHooks(text, caption, flags);
}
