// Stands in for the Windows program's main window around the real console
// bridge: a top-level window of its own, COM initialised on its thread as at
// start-up, the screen hooks on the Win32 message queue, and one call as an
// action button makes it. windows_road_test.py runs it under Wine against
// the Win32 stand-in game and reads what the game logged.
//
//   send_console_command <hex bytes>         RunConsoleCommand with those bytes
//   send_console_command --type <hex bytes>  the game's console opened, the
//                                            text typed by SendKeysText, Enter
//
// Prints one line per message box, "box <hex text> <hex caption> <flags>",
// then "main window in front" or "main window not in front".
#include "console/GameLookup.h"
#include "console/RunConsoleCommand.h"
#include "platform/win32/WinCom.h"
#include "platform/win32/WindowsApi.h"
#include "runtime/ScreenHooks.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr wchar_t kWindowClass[] = L"KarvenloConsoleDriver";

Text BytesOfHex(std::string_view hex) {
  Text bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

std::string HexOf(const Text& bytes) {
  std::string hex;
  char pair[3];
  for (const char byte : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(byte));
    hex += pair;
  }
  return hex;
}

void DispatchPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message != WM_QUIT) {
    PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

HWND ShowMainWindow() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassW(&windowClass);
  const HWND window = CreateWindowExW(0, kWindowClass, L"Console bridge driver", WS_OVERLAPPEDWINDOW, 600, 100, 400,
                                      300, nullptr, nullptr, windowClass.hInstance, nullptr);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  SetForegroundWindow(window);
  DispatchPendingMessages();
  return window;
}

void InstallHooks(HWND mainWindow) {
  ScreenHooks hooks;
  hooks.showMessageBox = [](const Text& text, const Text& caption, unsigned flags) {
    std::printf("box %s %s %u\n", HexOf(text).c_str(), HexOf(caption).c_str(), flags);
    return IDOK;
  };
  hooks.processEvents = DispatchPendingMessages;
  hooks.mainWindowHandle = [mainWindow] { return mainWindow; };
  InstallScreenHooks(std::move(hooks));
}

// What the escapes test needs around SendKeysText: the game in front, its
// console open, and the typed line run. The game's window takes the focus
// only once its own thread has handled the activation: keys sent at once
// would go to no window, so the pause a command makes after its file write
// comes here too.
void TypeIntoConsole(Text text) {
  const HWND game = FindWindowExA(nullptr, nullptr, kGameWindowClass, kGameWindowTitle);
  ActivateWindow(game);
  PutWindowInForeground(game);
  Pause(100);
  PressKey(VK_OEM_3, 0);
  SendKeysText(text);
  PressKey(VK_RETURN, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const bool typeOnly = argc > 1 && std::string_view(argv[1]) == "--type";
  const int hexArgument = typeOnly ? 2 : 1;
  const Text bytes = argc > hexArgument ? BytesOfHex(argv[hexArgument]) : Text{};

  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const HWND mainWindow = ShowMainWindow();
  InstallHooks(mainWindow);
  if (typeOnly) {
    TypeIntoConsole(bytes);
  } else {
    RunConsoleCommand(bytes);
  }
  DispatchPendingMessages();
  std::printf(GetForegroundWindow() == mainWindow ? "main window in front\n" : "main window not in front\n");
  std::fflush(stdout);
  DestroyWindow(mainWindow);
  CoUninitialize();
  return 0;
}
