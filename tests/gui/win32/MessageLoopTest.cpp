#include "runtime/Text.h"
#include "tests/gui/win32/KitTest.h"

#include <ostream>
#include <string>
#include <utility>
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

// A slow handler of the box's changes that gives way to keys, as a
// catalogue load does: it looks for a waiting key press after its start,
// and when one waits it gives up and runs again after the input, unless a
// newer change has started it meanwhile. What arrives while each run is
// under way is queued as that run starts, one item per run.
enum class Arrival { Character, LeftArrow, KeyRelease, TypedKey };
struct OvertakingCase {
  const char* name;
  std::vector<std::pair<Arrival, char>> during;
  std::vector<std::string> givenUp;
  std::vector<std::string> finished;
};

void PrintTo(const OvertakingCase& overtaking, std::ostream* out) { *out << overtaking.name; }

class OvertakenHandlerTest : public kit_test::BoxAndButtonTest, public testing::WithParamInterface<OvertakingCase> {
 protected:
  void SetUp() override {
    BoxAndButtonTest::SetUp();
    if (IsSkipped()) return;
    during_ = GetParam().during;
    exui::OnChangedCoalesced(*box_, [this] { run(); });
    show();
    SetFocus(box_->line());
  }

  void run() {
    const int run = ++runs_;
    // Nothing left to paint in the box: what was typed shows while it runs.
    paintedAtStart_.push_back(GetUpdateRect(box_->line(), nullptr, FALSE) == FALSE);
    if (!during_.empty()) {
      arrive(during_.front());
      during_.erase(during_.begin());
    }
    if (exui::KeyPressIsWaiting()) {
      givenUp_.push_back(box_->content());
      exui::PostAfterWaitingInput([this, run] {
        if (runs_ == run) this->run();
      });
      return;
    }
    finished_.push_back(box_->content());
  }

  void arrive(const std::pair<Arrival, char>& arrival) {
    const HWND line = box_->line();
    const auto [kind, key] = arrival;
    switch (kind) {
      case Arrival::Character: PostMessageW(line, WM_CHAR, static_cast<WPARAM>(key), 1); break;
      case Arrival::LeftArrow:
        PostMessageW(line, WM_KEYDOWN, VK_LEFT, 1);
        PostMessageW(line, WM_KEYUP, VK_LEFT, 0xC0000001);
        break;
      case Arrival::KeyRelease: PostMessageW(line, WM_KEYUP, static_cast<WPARAM>(key), 0xC0000001); break;
      case Arrival::TypedKey: kit_test::PressKeys({static_cast<WORD>(key)}); break;
    }
  }

  std::vector<std::pair<Arrival, char>> during_;
  int runs_ = 0;
  std::vector<bool> paintedAtStart_;
  std::vector<std::string> givenUp_;
  std::vector<std::string> finished_;
};

TEST_P(OvertakenHandlerTest, GivesWayToKeyPressesAndRunsOnceForWhatTheyLeave) {
  const OvertakingCase& overtaking = GetParam();
  PostMessageW(box_->line(), WM_CHAR, 'a', 1);
  ASSERT_TRUE(kit_test::PumpUntil([&] { return !finished_.empty(); }));
  kit_test::Settle();
  EXPECT_EQ(givenUp_, overtaking.givenUp);
  EXPECT_EQ(finished_, overtaking.finished);
  EXPECT_EQ(paintedAtStart_, std::vector<bool>(static_cast<std::size_t>(runs_), true));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OvertakenHandlerTest,
    testing::Values(OvertakingCase{"charactersDuringEachRun",
                                   {{Arrival::Character, 'b'}, {Arrival::Character, 'c'}},
                                   {"a", "ab"},
                                   {"abc"}},
                    OvertakingCase{"aKeyThatChangesNothingRunsItAgain", {{Arrival::LeftArrow, 0}}, {"a"}, {"a"}},
                    OvertakingCase{"aReleaseAloneDoesNotOvertake", {{Arrival::KeyRelease, 'A'}}, {}, {"a"}},
                    OvertakingCase{"keysFromTheKeyboard", {{Arrival::TypedKey, 'B'}}, {"a"}, {"ab"}}),
    [](const testing::TestParamInfo<OvertakingCase>& info) { return std::string(info.param.name); });

}  // namespace
