// The object list on Win32 through its real list view, with real messages:
// columns, cells, rows held back until the refresh, selection only by the
// select command, the row-press event, and the measured geometry. Run under
// Wine here; what Wine's list view answers is what is checked.
#include "exui/FontValue.h"
#include "exui/FrameWindow.h"
#include "exui/ListCells.h"
#include "exui/SuperlistboxEx.h"
#include "platform/win32/CommonControls.h"
#include "runtime/Text.h"
#include "tests/gui/win32/KitTest.h"
#include "tests/support/ObjectListColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using exui::SuperlistboxEx;

namespace {

// Rows whose first cell is "r<row>", appended as a catalogue load does.
void AppendRows(SuperlistboxEx& list, int count, bool repaint) {
  // Each pass appends one row and then writes "r" plus the number that the append returned into
  // column 1, so the third row appended to an empty list reads "r3". The same repaint flag goes to
  // both calls; with false, the tests below expect the view not to learn of the rows until
  // exui_shuaxin_SuperlistboxEx.
  for (int i = 0; i < count; ++i) {
    const int row = exui_charuxiangmu_SuperlistboxEx(&list, exui::kAppend, repaint);
    exui_zhibiaoti_SuperlistboxEx(&list, row, 1, Text("r").append(std::to_string(row)), repaint);
  }
}

// The object list at its place on the frame that the kit's tests share.
class ListTest : public kit_test::FrameTest {
 protected:
  // Returns early when the shared frame's SetUp skipped the test, so no list is made without a
  // display; make registers the list in controls_, and TearDown deletes it.
  void SetUp() override {
    FrameTest::SetUp();
    if (IsSkipped()) return;
    list_ = make<SuperlistboxEx>({21, 109, 730, 315});
    // Gives the six object-list columns that AppendedColumnsKeepTitleWidthAndOrder checks by title
    // and width.
    AppendObjectListColumns(*list_);
    frame_->showCentred();
    // Dispatches what showing the frame left queued before any test sends messages to the view.
    exui::DispatchPendingEvents();
  }

  // Messages sent to this handle bypass the list's own commands, so the helpers below read what
  // the Win32 view itself holds.
  HWND view() const { return list_->listView(); }
  // Counts only rows the view knows of, which can trail list_->rowCount() while appended rows wait
  // for the refresh.
  int shownRows() const { return static_cast<int>(SendMessageW(view(), LVM_GETITEMCOUNT, 0, 0)); }
  int viewSelectedRow() const {  // from 1, 0 for none: what the list view itself holds selected
    // Starting from -1 searches from the first item; the view answers -1 when nothing is selected,
    // so the +1 yields 0 for none and 4 for the item at index 3.
    return static_cast<int>(SendMessageW(view(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)) + 1;
  }
  std::wstring viewText(int row, int column) const {  // as the view gets it, 259 characters at most
    // One slot is the terminator, which is why at most 259 characters come back; the zeroed buffer
    // reads as empty if the view copies nothing.
    wchar_t buffer[260] = {};
    LVITEMW item{};
    // The view counts subitems from 0, while the list's columns count from 1.
    item.iSubItem = column - 1;
    item.pszText = buffer;
    item.cchTextMax = 260;
    SendMessageW(view(), LVM_GETITEMTEXTW, static_cast<WPARAM>(row - 1), reinterpret_cast<LPARAM>(&item));
    return buffer;
  }
  RECT cellRect(int row, int column) const {
    RECT rect{};
    // LVM_GETSUBITEMRECT takes its inputs inside the rectangle: the subitem index in top and the
    // kind of bounds in left; it overwrites both with the result.
    rect.top = column - 1;
    // Column 1's bounds are the whole row's; its label is the cell itself.
    rect.left = column == 1 ? LVIR_LABEL : LVIR_BOUNDS;
    SendMessageW(view(), LVM_GETSUBITEMRECT, static_cast<WPARAM>(row - 1), reinterpret_cast<LPARAM>(&rect));
    return rect;
  }
  LPARAM cellCentre(int row, int column) const {
    const RECT rect = cellRect(row, column);
    // Client coordinates of the cell's middle, x in the low word; a cell spanning left 100 to
    // right 200 and top 70 to bottom 100 gives (150, 85).
    return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  }
  // Selects as the program's row-press handler does, and keeps the presses.
  void selectOnPress() {
    exui::OnRowPressed(*list_, [this](int row, int column) {
      presses_.emplace_back(row, column);
      // The handler records the press before selecting, so presses_ keeps every press even when
      // the selection changes nothing.
      exui_zhixuanzhong_SuperlistboxEx(list_, row, true);
    });
  }
  void pressLeft(int row, int column) {
    SendMessageW(view(), WM_LBUTTONDOWN, MK_LBUTTON, cellCentre(row, column));
    // SendMessageW is synchronous, so any press handler has run when pressLeft returns; down and
    // up at the same point make a click, not a drag.
    SendMessageW(view(), WM_LBUTTONUP, 0, cellCentre(row, column));
  }

  SuperlistboxEx* list_ = nullptr;
  // Row and column of each press, both counted from 1.
  std::vector<std::pair<int, int>> presses_;
};

TEST_F(ListTest, AppendedColumnsKeepTitleWidthAndOrder) {
  ASSERT_EQ(list_->columnCount(), 6);
  for (int column = 1; column <= 6; ++column) {
    EXPECT_EQ(list_->columnTitle(column), Gbk(kObjectListColumns[column - 1].title));
    EXPECT_EQ(list_->columnWidth(column), kObjectListColumns[column - 1].width);
  }
  // Inserting at kAppend after six columns returns 7, the new column's number.
  EXPECT_EQ(exui_charulie_SuperlistboxEx(list_, exui::kAppend, 40, "X", ObjectListCellFont(), 0), 7);
  // Inserting at position 1 shifts the earlier columns right, which is why the earlier first
  // column is checked at 2 below.
  EXPECT_EQ(exui_charulie_SuperlistboxEx(list_, 1, 45, "Y", ObjectListCellFont(), 0), 1);
  EXPECT_EQ(list_->columnTitle(1), Text("Y"));
  EXPECT_EQ(list_->columnWidth(1), 45);
  EXPECT_EQ(list_->columnTitle(2), Gbk("编号"));
}

TEST_F(ListTest, HeaderIs40AndRows30PixelsHigh) {
  AppendRows(*list_, 2, true);
  const HWND header = reinterpret_cast<HWND>(SendMessageW(view(), LVM_GETHEADER, 0, 0));
  RECT title{};
  // Header item 0's rectangle, in the header's own coordinates, gives the header's height.
  ASSERT_TRUE(SendMessageW(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&title)));
  EXPECT_EQ(title.bottom - title.top, exui::kListHeaderHeight);
  RECT row{};
  row.left = LVIR_BOUNDS;
  ASSERT_TRUE(SendMessageW(view(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row)));
  EXPECT_EQ(row.bottom - row.top, exui::kListRowHeight);
  // The row rectangle is in the view's client area, which the header overlays from y 0, so the
  // first row's top equals the header height.
  EXPECT_EQ(row.top, exui::kListHeaderHeight);  // the first row right under the header
  const RECT code = cellRect(1, 3);
  // The third column measures 100 pixels across.
  EXPECT_EQ(code.right - code.left, 100);
}

struct CellCase {
  const char* name;
  int row;
  int column;
  const char* expected;  // UTF-8
};

class CellReadTest : public ListTest, public testing::WithParamInterface<CellCase> {};

TEST_P(CellReadTest, CellsAreCountedFromOne) {
  AppendRows(*list_, 2, false);
  // The rows were appended without repaint; the cell writes below still land, and the refresh
  // shows them all at once.
  exui_zhibiaoti_SuperlistboxEx(list_, 2, 3, "0001F4AE", false);
  exui_zhibiaoti_SuperlistboxEx(list_, 2, 5, Gbk("火焰之舞"), false);
  exui_zhibiaoti_SuperlistboxEx(list_, 3, 1, "ignored", false);  // no such row
  exui_zhibiaoti_SuperlistboxEx(list_, 1, 7, "ignored", false);  // no such column
  // Refreshes the view so the rows written without repaint become known to it before the reads.
  exui_shuaxin_SuperlistboxEx(list_, 0);

  // Reads out of range, as row 0, row 3, column 0 or column 7, return empty text rather than
  // failing.
  EXPECT_EQ(exui_qubiaoti_SuperlistboxEx(list_, GetParam().row, GetParam().column), Gbk(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cells, CellReadTest,
                         testing::Values(CellCase{"FirstCell", 1, 1, "r1"}, CellCase{"CodeColumn", 2, 3, "0001F4AE"},
                                         CellCase{"ChineseName", 2, 5, "火焰之舞"},
                                         CellCase{"CellNeverWritten", 1, 6, ""}, CellCase{"Row0", 0, 1, ""},
                                         CellCase{"RowPastTheEnd", 3, 1, ""}, CellCase{"Column0", 1, 0, ""},
                                         CellCase{"ColumnPastTheEnd", 1, 7, ""}),
                         [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

struct InsertCase {
  const char* name;
  int position;
  bool repaint;
  // What exui_charuxiangmu_SuperlistboxEx returns, counted from 1.
  int number;            // the new row's number
  const char* order[3];  // first cells afterwards
  // LVM_GETITEMCOUNT after the insertion; it differs from rowCount only when an appended row waits
  // for the refresh.
  int shown;             // rows the view knows of
};

class RowInsertTest : public ListTest, public testing::WithParamInterface<InsertCase> {};

TEST_P(RowInsertTest, NewRowTakesItsPlace) {
  const InsertCase& test = GetParam();
  AppendRows(*list_, 2, true);

  // Any position outside 1 to the row count, such as 0 or 9, appends, so two existing rows give
  // the number 3.
  const int number = exui_charuxiangmu_SuperlistboxEx(list_, test.position, test.repaint);
  exui_zhibiaoti_SuperlistboxEx(list_, number, 1, "new", test.repaint);

  EXPECT_EQ(number, test.number);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(exui_qubiaoti_SuperlistboxEx(list_, row, 1), Text(test.order[row - 1]));
  EXPECT_EQ(shownRows(), test.shown);
  EXPECT_EQ(list_->rowCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, RowInsertTest,
    testing::Values(InsertCase{"First", 1, true, 1, {"new", "r1", "r2"}, 3},
                    InsertCase{"Middle", 2, true, 2, {"r1", "new", "r2"}, 3},
                    InsertCase{"AfterTheLast", 3, true, 3, {"r1", "r2", "new"}, 3},
                    InsertCase{"Append", exui::kAppend, true, 3, {"r1", "r2", "new"}, 3},
                    InsertCase{"Position0Appends", 0, true, 3, {"r1", "r2", "new"}, 3},
                    InsertCase{"PastTheEndAppends", 9, true, 3, {"r1", "r2", "new"}, 3},
                    // Rows after it move, so the view hears of it at once.
                    InsertCase{"AmongShownRowsWithoutRepaint", 1, false, 1, {"new", "r1", "r2"}, 3},
                    InsertCase{"AppendedWithoutRepaintWaits", exui::kAppend, false, 3, {"r1", "r2", "new"}, 2}),
    [](const testing::TestParamInfo<InsertCase>& info) { return std::string(info.param.name); });

TEST_F(ListTest, RowsAddedWithoutRepaintWaitForTheRefresh) {
  AppendRows(*list_, 3, false);
  EXPECT_EQ(list_->rowCount(), 3);
  // Rows appended with repaint false stay unknown to the view until the refresh.
  EXPECT_EQ(shownRows(), 0);

  exui_shuaxin_SuperlistboxEx(list_, 0);
  EXPECT_EQ(shownRows(), 3);

  AppendRows(*list_, 1, true);
  // With repaint true the view learns of the new row at once, giving 3 plus 1.
  EXPECT_EQ(shownRows(), 4);
}

TEST_F(ListTest, LeftPressRaisesTheEventAndSelectsNothingByItself) {
  AppendRows(*list_, 5, false);
  exui_shuaxin_SuperlistboxEx(list_, 0);
  exui::OnRowPressed(*list_, [this](int row, int column) { presses_.emplace_back(row, column); });

  pressLeft(2, 3);

  EXPECT_EQ(presses_, (std::vector<std::pair<int, int>>{{2, 3}}));
  // A press alone sets no current row in the list or in the view; only the select command does.
  EXPECT_EQ(list_->currentRow(), 0);
  EXPECT_EQ(viewSelectedRow(), 0);
}

TEST_F(ListTest, PressHandlerThatSelectsMakesTheOnlyCurrentRow) {
  AppendRows(*list_, 5, false);
  exui_shuaxin_SuperlistboxEx(list_, 0);
  selectOnPress();

  pressLeft(2, 3);
  pressLeft(4, 1);

  EXPECT_EQ(presses_, (std::vector<std::pair<int, int>>{{2, 3}, {4, 1}}));
  EXPECT_EQ(list_->currentRow(), 4);
  EXPECT_EQ(viewSelectedRow(), 4);
  // Exactly one row is selected in the view, so the select command replaces the earlier selection
  // instead of adding to it.
  EXPECT_EQ(SendMessageW(view(), LVM_GETSELECTEDCOUNT, 0, 0), 1);
}

struct InputCase {
  const char* name;
  UINT message;
  WPARAM wParam;
};

class OtherInputTest : public ListTest, public testing::WithParamInterface<InputCase> {};

TEST_P(OtherInputTest, LeavesTheSelectionAndRaisesNothing) {
  AppendRows(*list_, 3, true);
  selectOnPress();
  // Row 1 is selected through the command, so the check below shows whether the input moved it.
  exui_zhixuanzhong_SuperlistboxEx(list_, 1, true);

  // The point is row 3's second cell; none of these inputs may select it or reach the press
  // handler.
  SendMessageW(view(), GetParam().message, GetParam().wParam, cellCentre(3, 2));

  EXPECT_TRUE(presses_.empty());
  EXPECT_EQ(list_->currentRow(), 1);
  EXPECT_EQ(viewSelectedRow(), 1);
}

INSTANTIATE_TEST_SUITE_P(Inputs, OtherInputTest,
                         testing::Values(InputCase{"RightPress", WM_RBUTTONDOWN, MK_RBUTTON},
                                         InputCase{"MiddlePress", WM_MBUTTONDOWN, MK_MBUTTON},
                                         InputCase{"LeftRelease", WM_LBUTTONUP, 0},
                                         InputCase{"SecondPressOfADoubleClick", WM_LBUTTONDBLCLK, MK_LBUTTON},
                                         InputCase{"DragWithTheLeftButton", WM_MOUSEMOVE, MK_LBUTTON},
                                         InputCase{"DownKey", WM_KEYDOWN, VK_DOWN},
                                         InputCase{"EndKey", WM_KEYDOWN, VK_END},
                                         InputCase{"TypedLetter", WM_CHAR, 'r'}),
                         [](const testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST_F(ListTest, SelectCommandMakesTheOnlyCurrentRow) {
  EXPECT_EQ(list_->currentRow(), 0);
  // Rows are held back here, yet selecting row 3 makes the view know all four rows, as shownRows
  // checks next.
  AppendRows(*list_, 4, false);  // selecting lays out rows still held back
  exui_zhixuanzhong_SuperlistboxEx(list_, 3, true);
  EXPECT_EQ(list_->currentRow(), 3);
  EXPECT_EQ(shownRows(), 4);
  exui_zhixuanzhong_SuperlistboxEx(list_, 2, true);
  EXPECT_EQ(list_->currentRow(), 2);
  EXPECT_EQ(SendMessageW(view(), LVM_GETSELECTEDCOUNT, 0, 0), 1);
  // Passing false clears the selection of row 2, leaving no current row.
  exui_zhixuanzhong_SuperlistboxEx(list_, 2, false);
  EXPECT_EQ(list_->currentRow(), 0);
  EXPECT_EQ(viewSelectedRow(), 0);
}

TEST_F(ListTest, DeleteAllLeavesNoRowsAndNoCurrentRow) {
  AppendRows(*list_, 3, true);
  selectOnPress();
  pressLeft(2, 1);
  ASSERT_EQ(list_->currentRow(), 2);

  // Deleting everything also clears the current row that the press made.
  exui_shanchuquanbu_SuperlistboxEx(list_);

  EXPECT_EQ(list_->currentRow(), 0);
  EXPECT_EQ(viewSelectedRow(), 0);
  EXPECT_EQ(list_->rowCount(), 0);
  EXPECT_EQ(shownRows(), 0);
  EXPECT_EQ(exui_qubiaoti_SuperlistboxEx(list_, 1, 1), Text());
  // The appended row gets number 1 again, so its cell reads "r1".
  AppendRows(*list_, 1, true);  // numbering starts again from 1
  EXPECT_EQ(exui_qubiaoti_SuperlistboxEx(list_, 1, 1), Text("r1"));
  EXPECT_EQ(list_->currentRow(), 0);
}

struct ShownTextCase {
  const char* name;
  std::string bytes;
  // The UTF-16 text that LVM_GETITEMTEXTW is expected to return.
  std::wstring shown;
};

class ShownTextTest : public ListTest, public testing::WithParamInterface<ShownTextCase> {};

// What the view is given of a cell: converted from GBK, invalid bytes as
// U+FFFD, and the text itself kept as given.
TEST_P(ShownTextTest, CellTextReachesTheViewConverted) {
  AppendRows(*list_, 1, true);
  exui_zhibiaoti_SuperlistboxEx(list_, 1, 5, GetParam().bytes, true);
  // Forces the view to paint now, so drawing the converted text runs inside the test.
  UpdateWindow(view());  // drawing it must not fail either

  EXPECT_EQ(viewText(1, 5), GetParam().shown);
  // The list hands back the very bytes it was given, invalid ones included; only the view's copy
  // is converted.
  EXPECT_EQ(exui_qubiaoti_SuperlistboxEx(list_, 1, 5), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Texts, ShownTextTest,
                         testing::Values(ShownTextCase{"ValidDoubleByte", Gbk("中文名"), L"\u4E2D\u6587\u540D"},
                                         ShownTextCase{"ByteThatNoCharacterStartsWith",
                                                       "A\xFF"
                                                       "B",
                                                       L"A\uFFFDB"},
                                         ShownTextCase{"LeadByteCutOffAtTheEnd", "AB\x81", L"AB\uFFFD"}),
                         [](const testing::TestParamInfo<ShownTextCase>& info) {
                           return std::string(info.param.name);
                         });

// A cell of 20 MB is handed on as a head of what can show, never split
// inside a character, and the list keeps the head of kCellCharacters of it.
TEST_F(ListTest, HugeCellIsShownAndKeptByItsHead) {
  const Text unit = Gbk("中");
  Text text = "i";
  // The text comes to 1 plus 2 times 10,000,000 bytes when 中 is two GBK bytes; reserving up front
  // spares the loop repeated regrowth of that buffer.
  text.reserve(1 + unit.size() * 10'000'000);
  for (int i = 0; i < 10'000'000; ++i) text += unit;
  AppendRows(*list_, 1, true);
  // Written with repaint, so the view reads the cell before UpdateWindow paints it.
  exui_zhibiaoti_SuperlistboxEx(list_, 1, 5, text, true);
  UpdateWindow(view());

  const std::wstring shown = viewText(1, 5);
  // 259 is the most viewText can return, so the view answered with at least that many characters.
  EXPECT_EQ(shown.size(), 259U);
  EXPECT_EQ(shown[0], L'i');
  // Every character after the leading i is U+4E2D, so no character of the shown head was split or
  // replaced by U+FFFD.
  EXPECT_EQ(shown.find_first_not_of(L'\u4E2D', 1), std::wstring::npos);
  // The bound falls between the two bytes of a character.
  EXPECT_TRUE(exui_qubiaoti_SuperlistboxEx(list_, 1, 5) == text.substr(0, 1 + 2 * (exui::kCellCharacters - 1)));
}

}  // namespace
