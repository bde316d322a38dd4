/*
 * Tests drive the kit's Win32 controls through real window messages and synthesized input, then
 * pump the queue with Settle or PumpUntil before checking. They cover the frame's style, size and
 * placement; close requests going to a handler without closing; keys that must do nothing; no
 * system menu opening by any route; button click, hover and capture; and dragging the window by
 * its top strip. Fixtures from KitTest create the frame. make<> adds controls, and a full-size
 * WindowEx skin is made after the other controls and before show().
 */
#include "exui/ButtonEx.h"
#include "exui/EditboxEx.h"
#include "exui/LabelEx.h"
#include "exui/PictureEx.h"
#include "exui/WindowEx.h"
#include "tests/gui/win32/KitTest.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using kit_test::FrameTest;
using kit_test::MoveMouseTo;
using kit_test::PressLeft;
using kit_test::PumpUntil;
using kit_test::ReleaseLeft;
using kit_test::ScreenPoint;
using kit_test::Settle;

RECT WindowRect(HWND window) {
  // Zero-initialised, so a failed GetWindowRect leaves an empty rectangle rather than garbage.
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

std::wstring ClassName(HWND window) {
  // Names longer than 63 characters are cut short. The names compared here fit.
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring Title(HWND window) {
  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  return title;
}

TEST_F(FrameTest, IsABorderlessMinimisableWindowOfItsOwnCentredOnThePrimaryMonitor) {
  show();
  const HWND window = frame_->handle();
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_POPUP);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_BORDER));
  EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);  // its own taskbar button
  EXPECT_EQ(ClassName(window), L"TXGuiFoundation");
  EXPECT_EQ(Title(window), L"Karvenlo");
  const RECT rect = WindowRect(window);
  // The frame is 766 by 541 and centred with integer division. A 1920-pixel-wide screen gives a
  // left edge of (1920 - 766) / 2 = 577.
  EXPECT_EQ(rect.left, (GetSystemMetrics(SM_CXSCREEN) - 766) / 2);
  EXPECT_EQ(rect.top, (GetSystemMetrics(SM_CYSCREEN) - 541) / 2);
  EXPECT_EQ(rect.right - rect.left, 766);
  EXPECT_EQ(rect.bottom - rect.top, 541);
  EXPECT_TRUE(frame_->isVisible());
}

TEST_F(FrameTest, HandsACloseRequestToItsHandlerAndStaysOpen) {
  show();
  int requests = 0;
  frame_->setCloseRequestHandler([&] { ++requests; });
  // SendMessageW handles WM_CLOSE before it returns. The handler counts it, and the window must
  // still exist and stay visible.
  SendMessageW(frame_->handle(), WM_CLOSE, 0, 0);
  Settle();
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(IsWindow(frame_->handle()));
  EXPECT_TRUE(frame_->isVisible());
}

TEST_F(FrameTest, EscEnterAndF1DoNothing) {
  auto* box = make<exui::EditboxEx>(kit_test::kSearchBoxPlace);
  box->setContent("12");
  int requests = 0;
  frame_->setCloseRequestHandler([&] { ++requests; });
  show();
  for (HWND window : {frame_->handle(), box->line()}) {
    // Each key is posted to both the frame and the edit line. The key-up lParam sets the
    // previous-state and transition bits with a repeat count of 1, as a real release does.
    for (WPARAM key : {VK_ESCAPE, VK_RETURN, VK_F1}) {
      PostMessageW(window, WM_KEYDOWN, key, 1);
      PostMessageW(window, WM_KEYUP, key, 0xC0000001);
    }
  }
  // Posted messages are handled only while the queue is pumped.
  Settle();
  EXPECT_EQ(requests, 0);
  EXPECT_TRUE(frame_->isVisible());
  EXPECT_EQ(box->content(), "12");
}

TEST_F(FrameTest, MinimisesAndHides) {
  show();
  // Minimising completes through the message queue, hence Settle before the check. The hide that
  // follows is checked without pumping.
  frame_->minimise();
  Settle();
  EXPECT_TRUE(frame_->isMinimised());
  frame_->hide();
  EXPECT_FALSE(frame_->isVisible());
}

// The system menu runs a loop of its own while it is open (popped up, or
// the menu mode that Alt alone enters). A timer, which that loop dispatches
// as well, notes it and closes it.
bool menuWasOpen = false;
void CALLBACK NoteAndCloseAMenu(HWND, UINT, UINT_PTR, DWORD) {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  // The struct is zero-initialised, so if the call fails its flags read as no menu mode.
  GetGUIThreadInfo(GetCurrentThreadId(), &thread);
  const HWND popup = FindWindowW(L"#32768", nullptr);  // the class of a menu's window
  const bool popupOfThisThread =
      popup != nullptr && IsWindowVisible(popup) && GetWindowThreadProcessId(popup, nullptr) == GetCurrentThreadId();
  // With no menu mode flag and no visible menu window of this thread, nothing is open and the
  // timer does nothing.
  if ((thread.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE)) == 0 && !popupOfThisThread) return;
  menuWasOpen = true;
  // EndMenu ends the menu's loop, so an opened menu is recorded instead of hanging the test.
  EndMenu();
}

// Which window has the keyboard focus when the request is made.
enum class Focus { Frame, SearchBox };
struct MenuRequest {
  const char* name;
  Focus focus;
  // The action that tries to open the menu; it receives the frame's handle.
  std::function<void(HWND frame)> request;
};

class SystemMenuTest : public FrameTest, public testing::WithParamInterface<MenuRequest> {};

TEST_P(SystemMenuTest, OpensNone) {
  const HWND focus = GetParam().focus == Focus::SearchBox ? make<exui::EditboxEx>(kit_test::kSearchBoxPlace)->line()
                                                          : frame_->handle();
  show();
  SetFocus(focus);
  menuWasOpen = false;
  // A thread timer with no window is dispatched by any message loop on this thread, including a
  // menu's own, every 50 ms.
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, NoteAndCloseAMenu);
  GetParam().request(frame_->handle());
  // All of it handled, a menu's loop included.
  const bool handled = PumpUntil([] { return HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0; });
  // The timer is killed before any assertion, so a failing case does not leave it firing into
  // later tests.
  KillTimer(nullptr, timer);
  // If the queue never drained, a menu may still be open, and menuWasOpen alone would prove
  // nothing.
  ASSERT_TRUE(handled);
  EXPECT_FALSE(menuWasOpen);
  EXPECT_TRUE(frame_->isVisible());
  EXPECT_FALSE(frame_->isMinimised());
}

void PressAltAlone(HWND) {
  // Alt is pressed and released on its own, then Down is pressed.
  kit_test::PressKeys({VK_MENU});
  kit_test::PressKeys({VK_DOWN});
}

void RightClickTheStrip(HWND frame) {
  // The point (300, 20) lies in the top strip, where the drag tests find the caption.
  MoveMouseTo(ScreenPoint(frame, 300, 20));
  kit_test::SendMouse(MOUSEEVENTF_RIGHTDOWN);
  kit_test::SendMouse(MOUSEEVENTF_RIGHTUP);
}

// The taskbar's request for the menu (FrameWindow.cpp), at the strip.
void AskAsTheTaskbarDoes(HWND frame) {
  const POINT at = ScreenPoint(frame, 300, 20);
  // The point is in screen coordinates. Posting rather than sending lets PumpUntil handle it as
  // the other requests are handled.
  PostMessageW(frame, 0x0313, 0, MAKELPARAM(at.x, at.y));
}

// Every way to the menu. Alt alone and F10 enter the menu on Windows; Wine
// opens none for a window without a menu bar, so under Wine those rows hold
// either way.
INSTANTIATE_TEST_SUITE_P(Requests, SystemMenuTest,
                         testing::Values(MenuRequest{"altSpace", Focus::Frame,
                                                     [](HWND) {
                                                       kit_test::PressKeys({VK_MENU, VK_SPACE});
                                                     }},
                                         MenuRequest{"altSpaceInTheSearchBox", Focus::SearchBox,
                                                     [](HWND) {
                                                       kit_test::PressKeys({VK_MENU, VK_SPACE});
                                                     }},
                                         MenuRequest{"altAloneThenDown", Focus::Frame, PressAltAlone},
                                         MenuRequest{"altAloneThenDownInTheSearchBox", Focus::SearchBox, PressAltAlone},
                                         MenuRequest{"f10ThenDown", Focus::Frame,
                                                     [](HWND) {
                                                       kit_test::PressKeys({VK_F10});
                                                       kit_test::PressKeys({VK_DOWN});
                                                     }},
                                         MenuRequest{"shiftF10", Focus::Frame,
                                                     [](HWND) {
                                                       kit_test::PressKeys({VK_SHIFT, VK_F10});
                                                     }},
                                         MenuRequest{"rightClickOnTheStrip", Focus::Frame, RightClickTheStrip},
                                         MenuRequest{"theTaskbarsRequest", Focus::Frame, AskAsTheTaskbarDoes}),
                         [](const testing::TestParamInfo<MenuRequest>& info) { return std::string(info.param.name); });

// Lets GoogleTest print a parameter by its name rather than as raw bytes.
void PrintTo(const MenuRequest& request, std::ostream* out) { *out << request.name; }

// What the system asks of the window otherwise goes on as before: minimise
// and restore (the taskbar button), and close requests (Alt+F4, the
// taskbar's Close window), which go to the handler.
TEST_F(FrameTest, TakesTheSystemsMinimiseRestoreAndClose) {
  show();
  int requests = 0;
  frame_->setCloseRequestHandler([&] { ++requests; });
  const HWND frame = frame_->handle();

  PostMessageW(frame, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  // Posted system commands complete inside the pump, so the state is awaited rather than read at
  // once.
  EXPECT_TRUE(PumpUntil([&] { return frame_->isMinimised(); }));
  PostMessageW(frame, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(PumpUntil([&] { return !frame_->isMinimised() && frame_->isVisible(); }));

  PostMessageW(frame, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(PumpUntil([&] { return requests == 1; }));
  // Alt+F4 is synthesized input, which goes to the foreground window's focus, so the frame is
  // given both first.
  SetForegroundWindow(frame);
  SetFocus(frame);
  kit_test::PressKeys({VK_MENU, VK_F4});
  EXPECT_TRUE(PumpUntil([&] { return requests == 2; }));
  // Two close requests reached the handler, yet the frame is still shown.
  EXPECT_TRUE(frame_->isVisible());
}

// A button among the main window's controls, on the skin.
class ButtonTest : public kit_test::BoxAndButtonTest {
 protected:
  void SetUp() override {
    BoxAndButtonTest::SetUp();
    // A skipped base SetUp leaves no controls, so the rest is skipped too.
    if (IsSkipped()) return;
    button_->setCaption("Add");
    // The full-size skin is created after the button, as in the main window.
    make<exui::WindowEx>({0, 0, 766, 541});
    exui::OnClicked(*button_, [this] { ++clicks_; });
    show();
  }
  // Both points are relative to the button's corner. outside() is 60 pixels below inside() and is
  // used as a point off the button.
  POINT inside() const { return ScreenPoint(button_->handle(), 40, 20); }
  POINT outside() const { return ScreenPoint(button_->handle(), 40, 80); }

  int clicks_ = 0;
};

TEST_F(ButtonTest, IsClickedOnceByAPressAndReleaseOverIt) {
  MoveMouseTo(inside());
  ASSERT_TRUE(PumpUntil([&] { return button_->isHovered(); }));
  PressLeft();
  ASSERT_TRUE(PumpUntil([&] { return button_->isPressed(); }));
  // A click is raised only on release over the button.
  EXPECT_EQ(clicks_, 0);  // not on the press
  ReleaseLeft();
  ASSERT_TRUE(PumpUntil([&] { return clicks_ > 0; }));
  Settle();
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(button_->isPressed());
  // After the click the mouse is still over the button, so it keeps the hover look.
  EXPECT_TRUE(button_->isHovered());
}

TEST_F(ButtonTest, IsNotClickedWhenReleasedAwayFromIt) {
  MoveMouseTo(inside());
  PressLeft();
  ASSERT_TRUE(PumpUntil([&] { return button_->isPressed(); }));
  // Held, the button keeps the mouse: its look shows a release would not click.
  MoveMouseTo(outside());
  ASSERT_TRUE(PumpUntil([&] { return !button_->isHovered(); }));
  // Still pressed after leaving, because the button keeps the mouse while the button is held.
  EXPECT_TRUE(button_->isPressed());
  ReleaseLeft();
  ASSERT_TRUE(PumpUntil([&] { return !button_->isPressed(); }));
  Settle();
  EXPECT_EQ(clicks_, 0);
  EXPECT_FALSE(button_->isHovered());
}

TEST_F(ButtonTest, ShowsTheHoverLookWhileTheMouseIsOverIt) {
  MoveMouseTo(inside());
  ASSERT_TRUE(PumpUntil([&] { return button_->isHovered(); }));
  EXPECT_FALSE(button_->isPressed());
  MoveMouseTo(outside());
  EXPECT_TRUE(PumpUntil([&] { return !button_->isHovered(); }));  // told by WM_MOUSELEAVE
}

TEST_F(ButtonTest, LeavesTheKeyboardFocusWhereItWas) {
  SetFocus(box_->line());
  ASSERT_EQ(GetFocus(), box_->line());
  MoveMouseTo(inside());
  PressLeft();
  ReleaseLeft();
  ASSERT_TRUE(PumpUntil([&] { return clicks_ == 1; }));
  // Clicking the button must not take the focus from the edit box.
  EXPECT_EQ(GetFocus(), box_->line());
}

TEST_F(ButtonTest, MayDestroyItselfInItsClickHandler) {
  const HWND window = button_->handle();
  exui::OnClicked(*button_, [this] {
    ++clicks_;
    // Removing the button from controls_ before deleting it keeps the fixture from deleting it a
    // second time at teardown.
    std::erase(controls_, button_);
    delete button_;
  });
  MoveMouseTo(inside());
  PressLeft();
  ReleaseLeft();
  EXPECT_TRUE(PumpUntil([&] { return clicks_ == 1; }));
  // The handle was saved before the click; the window it names must be gone after the delete.
  EXPECT_FALSE(IsWindow(window));
}

// The top strip as the main window has it: emblem and title label on the
// skin, which the mouse passes through to the frame's caption.
class DragStripTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    if (IsSkipped()) return;
    // The picture and the title label lie in the strip. lowLabel_ at y 442 is below it and checks
    // that only the strip drags.
    picture_ = make<exui::PictureEx>({14, 13, 32, 32});
    label_ = make<exui::LabelEx>({53, 13, 418, 32});
    label_->setCaption("Karvenlo For Ombrix");
    lowLabel_ = make<exui::LabelEx>({19, 442, 60, 40});
    make<exui::WindowEx>({0, 0, 766, 541});
    show();
  }
  // Presses at point, drags the mouse by (dx, dy) and lets go: all queued
  // at once, since the system's move loop runs inside the press's dispatch.
  void drag(POINT from, int dx, int dy) {
    MoveMouseTo(from);
    // Lets the move be handled before the press is queued.
    Settle();
    PressLeft();
    MoveMouseTo({from.x + dx / 2, from.y + dy / 2});
    MoveMouseTo({from.x + dx, from.y + dy});
    ReleaseLeft();
    Settle();
  }

  exui::PictureEx* picture_ = nullptr;
  exui::LabelEx* label_ = nullptr;
  exui::LabelEx* lowLabel_ = nullptr;
};

TEST_F(DragStripTest, LabelsAndPicturesLetTheMouseThroughToTheFrame) {
  for (HWND control : {label_->handle(), picture_->handle(), lowLabel_->handle()}) {
    const POINT point = ScreenPoint(control, 10, 10);
    // Each point over a label or the picture must find the frame, not the control.
    EXPECT_EQ(WindowFromPoint(point), frame_->handle());
  }
  const POINT inStrip = ScreenPoint(label_->handle(), 10, 10);
  const POINT belowStrip = ScreenPoint(lowLabel_->handle(), 10, 10);
  // The frame reports a point in the strip as caption, which starts a move, and a point below it
  // as client area.
  EXPECT_EQ(SendMessageW(frame_->handle(), WM_NCHITTEST, 0, MAKELPARAM(inStrip.x, inStrip.y)), HTCAPTION);
  EXPECT_EQ(SendMessageW(frame_->handle(), WM_NCHITTEST, 0, MAKELPARAM(belowStrip.x, belowStrip.y)), HTCLIENT);
}

TEST_F(DragStripTest, DraggingTheTitleLabelMovesTheWindow) {
  const RECT before = WindowRect(frame_->handle());
  drag(ScreenPoint(label_->handle(), 100, 16), 40, 30);
  // The move runs through the system's loop, so the new position is awaited before it is read.
  ASSERT_TRUE(PumpUntil([&] { return WindowRect(frame_->handle()).left != before.left; }));
  const RECT after = WindowRect(frame_->handle());
  // The window must move by exactly the mouse's offset, 40 and 30.
  EXPECT_EQ(after.left - before.left, 40);
  EXPECT_EQ(after.top - before.top, 30);
}

TEST_F(DragStripTest, DraggingBelowTheStripLeavesTheWindowInPlace) {
  const RECT before = WindowRect(frame_->handle());
  // The same drag from the low label must leave the window where it was.
  drag(ScreenPoint(lowLabel_->handle(), 10, 20), 40, 30);
  const RECT after = WindowRect(frame_->handle());
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
}

}  // namespace
