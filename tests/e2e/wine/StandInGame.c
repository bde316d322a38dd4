/* A Win32 stand-in for the game, run under Wine by the end-to-end tests: a
 * top-level window of class and title "Fallout4" whose console behaves like
 * the game's. The console key (VK_OEM_3) opens and closes it, typed
 * characters collect on its line, Enter runs the line, and the line
 * "bat JX" reads the file JX from this program's own folder, which it takes
 * from its module path as the game does.
 *
 * Everything it sees goes, one line each, to stand-in.log in its folder:
 *   ready                              the window is shown
 *   down <vk> <scan> / up <vk> <scan>  every key, in hexadecimal
 *   console open / console closed
 *   console ran <line>                 Enter pressed with the console open
 *   JX <hex bytes> / JX missing        what "bat JX" found
 */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

static const wchar_t kGameName[] = L"Fallout4";
static const char kCommandLine[] = "bat JX";

static wchar_t folder[MAX_PATH]; /* ends in a backslash */
static FILE* logFile;
static BOOL consoleOpen;
static char line[128];
static size_t lineLength;

static void LogLine(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  vfprintf(logFile, format, arguments);
  va_end(arguments);
  fputc('\n', logFile);
  fflush(logFile);
}

static FILE* OpenInFolder(const wchar_t* name, const wchar_t* mode) {
  wchar_t path[MAX_PATH * 2];
  _snwprintf(path, sizeof path / sizeof path[0], L"%ls%ls", folder, name);
  return _wfopen(path, mode);
}

static void RunCommandFile(void) {
  FILE* file = OpenInFolder(L"JX", L"rb");
  if (file == NULL) {
    LogLine("JX missing");
    return;
  }
  char hex[2 * 4096 + 1] = "";
  size_t used = 0;
  int byte;
  while ((byte = fgetc(file)) != EOF && used + 2 < sizeof hex) used += (size_t)sprintf(hex + used, "%02x", byte);
  fclose(file);
  LogLine("JX %s", hex);
}

static void OnKeyDown(WPARAM key) {
  if (key == VK_OEM_3) {
    consoleOpen = !consoleOpen;
    lineLength = 0;
    LogLine(consoleOpen ? "console open" : "console closed");
  } else if (key == VK_RETURN && consoleOpen) {
    line[lineLength] = '\0';
    LogLine("console ran %s", line);
    if (strcmp(line, kCommandLine) == 0) RunCommandFile();
    lineLength = 0;
  }
}

static LRESULT CALLBACK GameWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
      LogLine("%s %02X %02X", message == WM_KEYDOWN ? "down" : "up", (unsigned)wParam,
              (unsigned)((lParam >> 16) & 0xFF));
      if (message == WM_KEYDOWN) OnKeyDown(wParam);
      return 0;
    case WM_CHAR:
      /* The console key's own character does not reach the console line. */
      if (consoleOpen && wParam >= L' ' && wParam < 0x7F && wParam != L'`' && wParam != L'~' &&
          lineLength + 1 < sizeof line) {
        line[lineLength++] = (char)wParam;
      }
      return 0;
    case WM_ACTIVATE:
      /* Whether the game is the foreground window, as Windows sees it. */
      LogLine(LOWORD(wParam) == WA_INACTIVE ? "inactive" : "active");
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show) {
  (void)previous;
  (void)commandLine;
  (void)show;
  GetModuleFileNameW(NULL, folder, MAX_PATH);
  wchar_t* lastSeparator = wcsrchr(folder, L'\\');
  if (lastSeparator != NULL) lastSeparator[1] = L'\0';
  logFile = OpenInFolder(L"stand-in.log", L"w");
  if (logFile == NULL) return 1;

  WNDCLASSW windowClass = {0};
  windowClass.lpfnWndProc = GameWindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(NULL, IDC_ARROW);
  windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
  windowClass.lpszClassName = kGameName;
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, kGameName, kGameName, WS_OVERLAPPEDWINDOW, 100, 100, 320, 240, NULL, NULL,
                                instance, NULL);
  if (window == NULL) return 1;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  LogLine("ready");

  MSG message;
  while (GetMessageW(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  fclose(logFile);
  return 0;
}
