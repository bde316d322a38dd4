// The application on Win32: window classes and common controls, the
// thread's message loop (without dialog navigation), tasks posted to a
// message-only window, and MessageBoxW.
#include "exui/FrameWindow.h"
#include "exui/Kit.h"
#include "exui/win32/CoalescedChanges.h"
#include "exui/win32/Painting.h"
#include "platform/win32/CommonControls.h"

#include <deque>

namespace exui {
namespace {

const wchar_t kTaskWindowClass[] = L"KarvenloTasks";
constexpr UINT kRunTask = WM_APP + 1;

// One posted message per task, so tasks keep their places among the other
// posted messages.
std::deque<std::function<void()>>& Tasks() {
  static std::deque<std::function<void()>> tasks;
  return tasks;
}

LRESULT CALLBACK TaskProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kRunTask) return DefWindowProcW(window, message, wParam, lParam);
  if (Tasks().empty()) return 0;
  std::function<void()> task = std::move(Tasks().front());
  Tasks().pop_front();
  task();
  return 0;
}

HWND TaskWindow() {
  static const HWND window = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = TaskProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kTaskWindowClass;
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, kTaskWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
  }();
  return window;
}

void Dispatch(const MSG& message) {
  BeforeDispatch(message);
  TranslateMessage(&message);
  DispatchMessageW(&message);
  AfterDispatch();
}

}  // namespace

Application::Application(int&, char**, const char* className) {
  SetFrameClassName(className);
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  TaskWindow();
}

Application::~Application() = default;

int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
  return message.message == WM_QUIT ? static_cast<int>(message.wParam) : 0;
}

void QuitMessageLoop(int code) { PostQuitMessage(code); }

void PostToMessageLoop(std::function<void()> task) {
  Tasks().push_back(std::move(task));
  PostMessageW(TaskWindow(), kRunTask, 0, 0);
}

void DispatchPendingEvents() {
  MSG message;
  // A quit request stays in the queue for the loop that waits for it.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message != WM_QUIT) {
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) break;
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    Dispatch(message);
  }
}

int ShowMessageBox(const Text& text, const Text& caption, unsigned flags) {
  // Converted from code page 936 whatever the system's own, so the box reads
  // right on a Windows of any language.
  return MessageBoxW(nullptr, win32::ToWide(text).c_str(), win32::ToWide(caption).c_str(), flags);
}

}  // namespace exui
