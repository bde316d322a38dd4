// What the Win32 kit's tests share: the application made once, a frame
// shown at a known place, real mouse and key input through SendInput, and a pump
// that dispatches the queue until what a test waits for has happened.
#pragma once

#include "exui/ButtonEx.h"
#include "exui/ControlEx.h"
#include "exui/EditboxEx.h"
#include "exui/FrameWindow.h"
#include "exui/Kit.h"
#include "platform/win32/WindowsApi.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <iterator>
#include <vector>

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

// Keys from the keyboard, as the window with the focus gets them: pressed
// in order and let go in the opposite one (a chord such as Alt+Space).
inline void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> strokes;
  for (WORD key : keys) {
    INPUT& stroke = strokes.emplace_back();
    stroke.type = INPUT_KEYBOARD;
    stroke.ki.wVk = key;
  }
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    INPUT& stroke = strokes.emplace_back();
    stroke.type = INPUT_KEYBOARD;
    stroke.ki.wVk = *key;
    stroke.ki.dwFlags = KEYEVENTF_KEYUP;
  }
  SendInput(static_cast<UINT>(strokes.size()), strokes.data(), sizeof(INPUT));
}

inline void MoveMouseTo(POINT screen) { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen); }
inline void PressLeft() { SendMouse(MOUSEEVENTF_LEFTDOWN); }
inline void ReleaseLeft() { SendMouse(MOUSEEVENTF_LEFTUP); }

inline bool HasDisplay() { return GetSystemMetrics(SM_CXSCREEN) > 0 && std::getenv("DISPLAY") != nullptr; }

// A frame of the main window's size, shown centred, with the controls a
// test makes on it. One frame serves every test of the program: under Wine
// without a window manager, destroying a window that Wine lets a manager
// handle waits two seconds for one.
class FrameTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!HasDisplay()) GTEST_SKIP() << "no X display for Wine's windows";
    static exui::FrameWindow* const frame = new exui::FrameWindow("Karvenlo", 766, 541);
    frame_ = frame;
  }
  void TearDown() override {
    if (frame_ == nullptr) return;
    // Input of a test that failed half-way must not reach the next one.
    ReleaseLeft();
    Settle();
    for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) delete *control;
    frame_->setCloseRequestHandler(nullptr);
    frame_->setFocusTarget(nullptr);
    ShowWindow(frame_->handle(), SW_RESTORE);
  }
  void show() {
    frame_->showCentred();
    SetForegroundWindow(frame_->handle());
    Settle();
  }
  // A control of the test on the frame, at place; freed after the test.
  template <typename Control>
  Control* make(const exui::Rect& place) {
    auto* control = new Control(frame_);
    control->setPlace(place);
    controls_.push_back(control);
    return control;
  }

  exui::FrameWindow* frame_ = nullptr;
  std::vector<exui::ControlEx*> controls_;
};

// The search box and the first action button, at their places in the main
// window.
inline constexpr exui::Rect kSearchBoxPlace{88, 442, 200, 40};
class BoxAndButtonTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    if (IsSkipped()) return;
    box_ = make<exui::EditboxEx>(kSearchBoxPlace);
    button_ = make<exui::ButtonEx>({510, 442, 80, 40});
  }

  exui::EditboxEx* box_ = nullptr;
  exui::ButtonEx* button_ = nullptr;
};

}  // namespace kit_test
