#include "console/RunConsoleCommand.h"

#include "console/GameLookup.h"
#include "platform/PathSeparator.h"
#include "platform/WinKeyboard.h"
#include "platform/WinWindow.h"
#include "runtime/Automation.h"
#include "runtime/FileWriting.h"
#include "runtime/ScreenHooks.h"

#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>

namespace {

const Text kGameNotRunning = Gbk("未检测到进程Fallout4.exe，请先运行游戏！");
const Text kGameFolderNotFound = Gbk("无法定位到游戏目录，执行控制台操作失败！");
const Text kCommandFileNotWritten = Gbk("写入命令文件失败，执行控制台操作失败！");
constexpr const char* kErrorCaption = "Error";

constexpr const char* kCommandFileName = "JX";
constexpr const char* kConsoleLine = "bat JX";  // the console runs the command file

// The platform's services: windows and key events of the system, typing
// through the "wscript.shell" automation object, a blocking sleep.
class PlatformDesktop final : public ConsoleDesktop {
 public:
  win::HWND FindTopWindow(const char* className, const char* title) override {
    return win::FindWindowExA(nullptr, nullptr, className, title);
  }

  win::HWND ActivateWindow(win::HWND window) override {
    const win::DWORD ownThread = win::GetCurrentThreadId();
    const win::DWORD windowThread = win::GetWindowThreadProcessId(window, nullptr);
    win::AttachThreadInput(windowThread, ownThread, TRUE);
    const win::HWND previous = win::SetActiveWindow(window);
    win::AttachThreadInput(windowThread, ownThread, FALSE);
    return previous;
  }

  win::BOOL SetForegroundWindow(win::HWND window) override { return win::SetForegroundWindow(window); }

  void KeyEvent(int virtualKey, bool keyUp) override {
    // With the scan code, not 0: a game reading the keyboard through
    // DirectInput (as under Wine) sees only keys that carry one.
    const auto scanCode =
        static_cast<win::BYTE>(win::MapVirtualKeyA(static_cast<win::UINT>(virtualKey), MAPVK_VK_TO_VSC));
    win::keybd_event(static_cast<win::BYTE>(virtualKey), scanCode, keyUp ? KEYEVENTF_KEYUP : 0, 0);
  }

  void SendKeys(const Text& escaped) override {
    AutomationObject shell = CreateAutomationObject("wscript.shell");
    InvokeAutomationMethod(shell, "SendKeys", escaped);
    ReleaseAutomationObject(shell);
  }

  void Pause(int milliseconds) override {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
};

PlatformDesktop platformDesktop;
ConsoleDesktop* installedDesktop = nullptr;

ConsoleDesktop& Desktop() { return installedDesktop != nullptr ? *installedDesktop : platformDesktop; }

struct KeyStep {
  int virtualKey;
  int pressKind;
  int pauseAfterMs;
};
constexpr int kPauseAfterActivationMs = 100;
constexpr int kPauseAfterTypingMs = 100;
constexpr KeyStep kOpenConsole[] = {{VK_OEM_3, kPressOnly, 100}, {VK_OEM_3, kReleaseOnly, 100}};
constexpr KeyStep kRunAndCloseConsole[] = {{VK_RETURN, kPressOnly, 100},
                                           {VK_RETURN, kReleaseOnly, 200},
                                           {VK_OEM_3, kPressOnly, 100},
                                           {VK_OEM_3, kReleaseOnly, 400}};

template <std::size_t N>
void PressKeys(const KeyStep (&steps)[N]) {
  for (const KeyStep& step : steps) {
    PressKey(step.virtualKey, step.pressKind);
    Pause(step.pauseAfterMs);
  }
}

void BringToFront(win::HWND window) {
  ActivateWindow(window);
  PutWindowInForeground(window);
}

// A window handle read as a signed 32-bit number, as the game window's test
// reads it.
bool IsWindowHandle(win::HWND window) {
  return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(window)) > 0;
}

}  // namespace

void RunConsoleCommand(const Text& command) {
  const win::HWND gameWindow = Desktop().FindTopWindow(kGameWindowClass, kGameWindowTitle);
  // Events are dispatched once in here: a queued click may run a whole
  // command, or close the main window, before this one goes on.
  const Text gameFolder = GetGameFolder();
  if (!IsWindowHandle(gameWindow)) {
    ShowMessageBox(kGameNotRunning, MB_ICONEXCLAMATION, kErrorCaption);
    return;
  }
  if (gameFolder.empty()) {
    ShowMessageBox(kGameFolderNotFound, MB_ICONEXCLAMATION, kErrorCaption);
    return;
  }

  // Without the file the game would run the JX already there, an earlier
  // command: then nothing is sent. It is written before the game comes to the
  // front, so a failure moves nothing on screen. The folder ends in a
  // separator; the second one is harmless.
  if (!WriteFileBytes(gameFolder + win::PATH_SEPARATOR_TEXT + kCommandFileName, command)) {
    ShowMessageBox(kCommandFileNotWritten, MB_ICONEXCLAMATION, kErrorCaption);
    return;
  }
  BringToFront(gameWindow);
  Pause(kPauseAfterActivationMs);
  PressKeys(kOpenConsole);
  Text typed = kConsoleLine;
  SendKeysText(typed);
  Pause(kPauseAfterTypingMs);
  PressKeys(kRunAndCloseConsole);

  // The main window is gone when a close was handled during the lookup.
  const win::HWND mainWindow = MainWindowHandle();
  if (mainWindow != nullptr) BringToFront(mainWindow);
}

ConsoleDesktop* InstallConsoleDesktop(ConsoleDesktop* desktop) { return std::exchange(installedDesktop, desktop); }

win::HWND ActivateWindow(win::HWND window) { return Desktop().ActivateWindow(window); }

win::BOOL PutWindowInForeground(win::HWND window) { return Desktop().SetForegroundWindow(window); }

void PressKey(int virtualKey, int pressKind) {
  if (pressKind == kPressOnly) {
    Desktop().KeyEvent(virtualKey, false);
  } else if (pressKind == kReleaseOnly) {
    Desktop().KeyEvent(virtualKey, true);
  } else {
    Desktop().KeyEvent(virtualKey, false);
    ProcessEvents();
    Desktop().KeyEvent(virtualKey, true);
  }
}

void SendKeysText(Text& text) {
  // SendKeys reads these four as Shift, Ctrl, Alt and Enter unless braced.
  text = ReplaceText(text, "+", "{+}");
  text = ReplaceText(text, "^", "{^}");
  text = ReplaceText(text, "%", "{%}");
  text = ReplaceText(text, "~", "{~}");
  Desktop().SendKeys(text);
}

void Pause(int milliseconds) { Desktop().Pause(milliseconds); }
