#include "exui/EditboxEx.h"
#include "platform/win32/CommonControls.h"
#include "runtime/Text.h"
#include "tests/gui/win32/KitTest.h"
#include "tests/support/TestName.h"

#include <string>

namespace {

using kit_test::FrameTest;

std::wstring Wide(const char* utf8) {
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), static_cast<int>(wide.size()));
  wide.pop_back();  // the terminator
  return wide;
}

void SetClipboardText(HWND owner, const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  auto* chars = static_cast<wchar_t*>(GlobalLock(memory));
  text.copy(chars, text.size());
  chars[text.size()] = L'\0';
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// The box as the main window makes it, shown and with the keyboard; its
// change events counted.
class EditboxTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    if (IsSkipped()) return;
    box_ = make<exui::EditboxEx>(kit_test::kSearchBoxPlace);
    box_->setChangedHandler([this] { ++changes_; });
    show();
    SetFocus(box_->line());
  }
  void type(const std::wstring& text) {
    for (wchar_t unit : text) PostMessageW(box_->line(), WM_CHAR, unit, 1);
    exui::DispatchPendingEvents();
  }
  void pressKey(WPARAM key) {
    PostMessageW(box_->line(), WM_KEYDOWN, key, 1);
    PostMessageW(box_->line(), WM_KEYUP, key, 0xC0000001);
    exui::DispatchPendingEvents();
  }
  void paste(const std::wstring& text) {
    SetClipboardText(frame_->handle(), text);
    type(L"\x16");  // Ctrl+V
  }
  // What an input method hands over when the user picks a candidate.
  void commit(const std::wstring& text) {
    HIMC context = ImmGetContext(box_->line());
    ASSERT_NE(context, nullptr);
    std::wstring composed = text;
    ImmSetCompositionStringW(context, SCS_SETSTR, composed.data(),
                             static_cast<DWORD>(composed.size() * sizeof(wchar_t)), nullptr, 0);
    ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    ImmReleaseContext(box_->line(), context);
    exui::DispatchPendingEvents();
  }

  exui::EditboxEx* box_ = nullptr;
  int changes_ = 0;
};

enum class Box { Plain, DigitsOnly, FourBytes };
enum class Way { Typed, Pasted, Committed };

struct InsertionCase {
  Box box;
  Way way;
  const char* before;    // UTF-8
  const char* inserted;  // UTF-8
  const char* after;     // UTF-8
  int changes;
};

const char* BoxName(Box box) {
  switch (box) {
    case Box::Plain: return "Plain";
    case Box::DigitsOnly: return "DigitsOnly";
    case Box::FourBytes: return "FourBytes";
  }
  return "";
}

const char* WayName(Way way) {
  switch (way) {
    case Way::Typed: return "Typed";
    case Way::Pasted: return "Pasted";
    case Way::Committed: return "Committed";
  }
  return "";
}

class InsertionTest : public EditboxTest, public testing::WithParamInterface<InsertionCase> {};

TEST_P(InsertionTest, AdmitsWhatTheFilterAndTheMaximumLetThrough) {
  const InsertionCase& c = GetParam();
  if (c.box == Box::DigitsOnly) box_->setInputFilter(exui::kFilterDigitsOnly);
  if (c.box == Box::FourBytes) box_->setMaxLength(4);
  box_->setContent(Utf8ToGbk(c.before));
  SendMessageW(box_->line(), EM_SETSEL, 0x7FFF, 0x7FFF);  // the caret at the end
  ASSERT_EQ(changes_, 0);                                  // setting the content is no editing step
  const std::wstring inserted = Wide(c.inserted);
  switch (c.way) {
    case Way::Typed: type(inserted); break;
    case Way::Pasted: paste(inserted); break;
    case Way::Committed: commit(inserted); break;
  }
  EXPECT_EQ(GbkToUtf8(box_->content()), c.after);
  EXPECT_EQ(changes_, c.changes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertionTest,
    testing::Values(
        // Typed, every character is a step of its own; pasted or committed,
        // the insertion is refused whole.
        InsertionCase{Box::DigitsOnly, Way::Typed, "", "12a3", "123", 4},
        InsertionCase{Box::DigitsOnly, Way::Pasted, "", "12a3", "", 1},
        InsertionCase{Box::DigitsOnly, Way::Pasted, "7", "42", "742", 1},
        InsertionCase{Box::DigitsOnly, Way::Committed, "", "１２", "", 1},
        // Four bytes: a double-byte character is never split, and a
        // character that does not fit is refused.
        InsertionCase{Box::FourBytes, Way::Typed, "", "中文字", "中文", 3},
        InsertionCase{Box::FourBytes, Way::Typed, "1234", "5", "1234", 1},
        InsertionCase{Box::FourBytes, Way::Pasted, "1", "中文", "1中", 1},
        InsertionCase{Box::FourBytes, Way::Pasted, "123", "中", "123", 1},
        InsertionCase{Box::FourBytes, Way::Committed, "12", "中文", "12中", 1},
        // The first line break ends the insertion; typed, it inserts nothing
        // and is no step.
        InsertionCase{Box::Plain, Way::Pasted, "", "ab\r\ncd", "ab", 1},
        InsertionCase{Box::Plain, Way::Committed, "", "ab\ncd", "ab", 1},
        InsertionCase{Box::Plain, Way::Typed, "", "a\rb", "ab", 2},
        // A character without a GBK form refuses the whole insertion.
        InsertionCase{Box::Plain, Way::Pasted, "x", "a😀b", "x", 1},
        InsertionCase{Box::Plain, Way::Typed, "x", "😀", "x", 1},  // one character in two messages
        InsertionCase{Box::Plain, Way::Typed, "x", "한", "x", 1},
        InsertionCase{Box::Plain, Way::Committed, "", "中한", "", 1},
        InsertionCase{Box::Plain, Way::Committed, "", "動力裝甲", "動力裝甲", 1}),
    [](const testing::TestParamInfo<InsertionCase>& info) {
      const InsertionCase& c = info.param;
      return std::string(BoxName(c.box)) + "_" + WayName(c.way) + "_" + TestName(c.inserted) + "_After_" +
             TestName(c.before) + "_" + std::to_string(info.index);
    });

TEST_F(EditboxTest, AFullBoxTakesAPasteInPlaceOfItsSelection) {
  box_->setMaxLength(4);
  box_->setContent(Utf8ToGbk("12中"));
  type(L"\x01");  // Ctrl+A selects all and is no step
  EXPECT_EQ(changes_, 0);
  paste(Wide("文3"));
  EXPECT_EQ(GbkToUtf8(box_->content()), "文3");
  EXPECT_EQ(changes_, 1);
}

TEST_F(EditboxTest, BackspaceAndDeleteAreStepsEvenWhenTheyRemoveNothing) {
  type(L"\b");
  EXPECT_EQ(changes_, 1);
  pressKey(VK_DELETE);
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(box_->content(), "");
}

TEST_F(EditboxTest, CutAndUndoAreStepsCopyAndSelectAllAreNot) {
  box_->setContent("abc");
  type(L"\x01\x03");  // Ctrl+A, Ctrl+C
  EXPECT_EQ(changes_, 0);
  type(L"\x18");  // Ctrl+X
  EXPECT_EQ(box_->content(), "");
  EXPECT_EQ(changes_, 1);
  type(L"\x1a");  // Ctrl+Z
  EXPECT_EQ(box_->content(), "abc");
  EXPECT_EQ(changes_, 2);
}

TEST_F(EditboxTest, RefusedPasteInsertsNothingAndIsNoStep) {
  box_->setInputFilter(exui::kFilterRefusePaste);
  paste(L"abc");
  EXPECT_EQ(box_->content(), "");
  EXPECT_EQ(changes_, 0);
}

// Whether the EDIT's right-click menu came up: a timer, which the menu's own
// loop dispatches, looks for it and closes it.
bool menuSeen = false;
void CALLBACK LookForMenu(HWND, UINT, UINT_PTR, DWORD) {
  if (FindWindowW(L"#32768", nullptr) != nullptr) {
    menuSeen = true;
    EndMenu();
  }
}

bool ContextMenuComesUp(HWND line) {
  menuSeen = false;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, LookForMenu);
  POINT point = kit_test::ScreenPoint(line, 5, 5);
  PostMessageW(line, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(line), MAKELPARAM(point.x, point.y));
  kit_test::PumpUntil([] { return menuSeen; });
  KillTimer(nullptr, timer);
  return menuSeen;
}

TEST_F(EditboxTest, OffersItsRightClickMenu) { EXPECT_TRUE(ContextMenuComesUp(box_->line())); }

TEST_F(EditboxTest, RefusesItsRightClickMenuWhenTheFilterSaysSo) {
  box_->setInputFilter(exui::kFilterDigitsOnly | exui::kFilterRefuseContextMenu);
  EXPECT_FALSE(ContextMenuComesUp(box_->line()));
}

}  // namespace
