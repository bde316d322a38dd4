// What the Win32 kit's tests share: the application made once, a frame
// shown at a known place, real mouse input through SendInput, and a pump
// that dispatches the queue until what a test waits for has happened.
#pragma once

#include "exui/FrameWindow.h"
#include "exui/Kit.h"
#include "platform/win32/WindowsApi.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kit_test {

// Dispatches pending messages until condition holds or about two seconds
// have passed; whether it holds.
inline bool PumpUntil(const std::function<bool()>& condition) {
  for (int round = 0; round < 200; ++round) {
    exui::DispatchPendingEvents();
    if (condition()) return true;
    Sleep(10);
  }
  return false;
}

// Dispatches what is pending now and what the system delivers soon after.
inline void Settle() {
  for (int round = 0; round < 10; ++round) {
    exui::DispatchPendingEvents();
    Sleep(10);
  }
}

inline POINT ScreenPoint(HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  return point;
}

inline void SendMouse(DWORD flags, POINT screen = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  if (flags & MOUSEEVENTF_ABSOLUTE) {
    input.mi.dx = screen.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = screen.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
  }
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

inline void MoveMouseTo(POINT screen) { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen); }
inline void PressLeft() { SendMouse(MOUSEEVENTF_LEFTDOWN); }
inline void ReleaseLeft() { SendMouse(MOUSEEVENTF_LEFTUP); }

inline bool HasDisplay() { return GetSystemMetrics(SM_CXSCREEN) > 0 && std::getenv("DISPLAY") != nullptr; }

// A frame of the main window's size, shown centred, for one test.
class FrameTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!HasDisplay()) GTEST_SKIP() << "no X display for Wine's windows";
    frame_ = std::make_unique<exui::FrameWindow>("Karvenlo", 766, 541);
  }
  void TearDown() override {
    frame_.reset();
    // Input of a test that failed half-way must not reach the next one.
    ReleaseLeft();
    Settle();
  }
  void show() {
    frame_->showCentred();
    SetForegroundWindow(frame_->handle());
    Settle();
  }

  std::unique_ptr<exui::FrameWindow> frame_;
};

}  // namespace kit_test
