#include "runtime/Text.h"
#include "tests/gui/win32/KitTest.h"

#include <string>
#include <vector>

namespace {

class MessageLoopTest : public testing::Test {
 protected:
  std::vector<std::string> ran_;
};

TEST_F(MessageLoopTest, DispatchRunsPostedTasksInOrderWithWhatTheyPostAndLeavesTheQuitRequest) {
  exui::PostToMessageLoop([this] {
    ran_.push_back("first");
    exui::PostToMessageLoop([this] { ran_.push_back("posted by the first"); });
  });
  exui::PostToMessageLoop([this] { ran_.push_back("second"); });
  exui::QuitMessageLoop(7);
  exui::DispatchPendingEvents();
  EXPECT_EQ(ran_, (std::vector<std::string>{"first", "second", "posted by the first"}));
  // The quit request waits for the loop, which ends on it at once.
  exui::PostToMessageLoop([this] { ran_.push_back("after the quit request"); });
  EXPECT_EQ(exui::RunMessageLoop(), 7);
  EXPECT_EQ(ran_.back(), "after the quit request");
}

TEST_F(MessageLoopTest, RunsUntilATaskQuitsWithItsCode) {
  exui::PostToMessageLoop([this] {
    ran_.push_back("first");
    exui::PostToMessageLoop([this] {
      ran_.push_back("second");
      exui::QuitMessageLoop(3);
    });
    // A task runs after the one that posted it has ended.
    ran_.push_back("first's end");
  });
  EXPECT_EQ(exui::RunMessageLoop(), 3);
  EXPECT_EQ(ran_, (std::vector<std::string>{"first", "first's end", "second"}));
}

// The message box as a timer, which the box's own loop dispatches, finds it:
// its texts, and it is closed with its OK button.
std::wstring boxCaption;
std::wstring boxText;
void CALLBACK ReadAndCloseBox(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = FindWindowW(L"#32770", nullptr);
  if (box == nullptr || GetWindowThreadProcessId(box, nullptr) != GetCurrentThreadId()) return;
  wchar_t text[256] = {};
  GetWindowTextW(box, text, 256);
  boxCaption = text;
  GetDlgItemTextW(box, 0xFFFF, text, 256);  // the box's message
  boxText = text;
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST(MessageBoxTest, ShowsItsGbkTextsAndAnswersWithTheButtonThatClosedIt) {
  if (!kit_test::HasDisplay()) GTEST_SKIP() << "no X display for Wine's windows";
  const UINT_PTR timer = SetTimer(nullptr, 0, 100, ReadAndCloseBox);
  const int button = exui::ShowMessageBox(Utf8ToGbk("读取数据[SPEL]失败，数据库文件丢失！"), "Error",
                                          MB_ICONEXCLAMATION | MB_TASKMODAL);
  KillTimer(nullptr, timer);
  EXPECT_EQ(button, IDOK);
  EXPECT_EQ(boxCaption, L"Error");
  EXPECT_EQ(boxText, L"读取数据[SPEL]失败，数据库文件丢失！");
}

// The search box with a slow change handler, and a button: keystrokes and a
// click waiting in the queue together, as when typing outpaces the handler.
class CoalescedChangesTest : public kit_test::BoxAndButtonTest {
 protected:
  void SetUp() override {
    BoxAndButtonTest::SetUp();
    if (IsSkipped()) return;
    exui::OnChangedCoalesced(*box_, [this] { seen_.push_back(box_->content()); });
    exui::OnClicked(*button_, [this] { seen_.push_back("click"); });
    show();
    SetFocus(box_->line());
  }
  void queueKey(char key) { PostMessageW(box_->line(), WM_CHAR, static_cast<WPARAM>(key), 1); }
  void queueClick() {
    PostMessageW(button_->handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessageW(button_->handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  }

  std::vector<std::string> seen_;
};

TEST_F(CoalescedChangesTest, KeysWaitingTogetherReachTheHandlerOnceForTheLastState) {
  for (char key : std::string("abc")) queueKey(key);
  exui::DispatchPendingEvents();
  EXPECT_EQ(seen_, (std::vector<std::string>{"abc"}));
}

TEST_F(CoalescedChangesTest, AHeldChangeReachesTheHandlerBeforeALaterClick) {
  queueKey('a');
  queueKey('b');
  queueClick();
  queueKey('c');
  exui::DispatchPendingEvents();
  EXPECT_EQ(seen_, (std::vector<std::string>{"ab", "click", "abc"}));
}

TEST_F(CoalescedChangesTest, AChangeWithNothingWaitingReachesTheHandlerAtOnce) {
  queueKey('a');
  exui::DispatchPendingEvents();
  queueKey('b');
  exui::DispatchPendingEvents();
  EXPECT_EQ(seen_, (std::vector<std::string>{"a", "ab"}));
}

}  // namespace
