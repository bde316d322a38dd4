/*
 * Wraps a Win32 report-style list view that keeps no rows of its own. Cell texts live in cells_
 * and each column's title, font and colour in columns_; the view holds only a row count and asks
 * this control to draw each row (WM_DRAWITEM to drawRow). Rows appended without a repaint stay
 * pending: shownRows_ lags rowCount() until showPendingRows tells the view, while rows inserted
 * among the shown ones are told at once. The selection is currentRow_ (1-based, 0 for none), and
 * the hover is hoveredRow_ (0-based, -1 for none). Subclass procedures on the view and its header
 * drop the view's own mouse and keyboard handling, paint the header, and pass left clicks on cells
 * to rowPressed_. Rows and columns in the public methods count from 1.
 */
#include "exui/SuperlistboxEx.h"

#include "exui/Colour.h"
#include "exui/ListCells.h"
#include "exui/Palette.h"
#include "exui/win32/Painting.h"

#include <algorithm>
#include <utility>

namespace exui {
namespace {

// The border kept around the view on each side; WM_SIZE insets the view by it, and paint draws the
// frame in it.
constexpr int kFrameWidth = 1;
// Insets of the text within each cell, used by both the rows and the header titles.
constexpr int kCellPaddingLeft = 6;
constexpr int kCellPaddingRight = 4;
constexpr Alignment kCellAlignment = kAlignLeft | kAlignVCenter;

// Registers the common controls' list view classes once per process through a function-local
// static; this must happen before CreateWindowExW asks for WC_LISTVIEWW. A failure is not
// reported.
void InitListViewClassOnce() {
  static const bool done = [] {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)done;
}

// For a cell from 0 to 100 this gives text from 6 to 96; a cell 10 pixels wide or narrower gives
// an empty or inverted rect, which drawRow skips.
RECT TextArea(const RECT& cell) {
  return {cell.left + kCellPaddingLeft, cell.top, cell.right - kCellPaddingRight, cell.bottom};
}

}  // namespace

// The header defaults to 18 pixels, bold, in the accent colour.
SuperlistboxEx::SuperlistboxEx(FrameWindow* parent) : ControlEx(parent), headerColour_(kAccentColour) {
  headerFont_.size = 18;
  headerFont_.style = kStyleBold;
  InitListViewClassOnce();
  // Owner data: the view keeps no copy of the rows; owner-drawn fixed rows:
  // their height is asked of this control (WM_MEASUREITEM), exactly.
  listView_ = CreateWindowExW(0, WC_LISTVIEWW, L"",
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | LVS_REPORT | LVS_OWNERDATA |
                                  LVS_OWNERDRAWFIXED | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                              0, 0, 0, 0, handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  // Full-row select makes the whole row the hit target, and double buffering keeps hover repaints
  // from flickering.
  const DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
  SendMessageW(listView_, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
  // The view erases uncovered areas in the palette's list background.
  SendMessageW(listView_, LVM_SETBKCOLOR, 0,
               RgbColour(palette::kListBackground.r, palette::kListBackground.g, palette::kListBackground.b));
  // The header belongs to the view; its handle is needed to subclass it and to measure its
  // sections.
  header_ = reinterpret_cast<HWND>(SendMessageW(listView_, LVM_GETHEADER, 0, 0));
  // this travels as the reference data, and ListViewProcedure casts it back; HeaderProcedure
  // ignores it.
  SetWindowSubclass(listView_, &SuperlistboxEx::ListViewProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
  SetWindowSubclass(header_, &SuperlistboxEx::HeaderProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

SuperlistboxEx::~SuperlistboxEx() {
  // Gone before this object's members: the view still notifies while it is
  // destroyed.
  RemoveWindowSubclass(header_, &SuperlistboxEx::HeaderProcedure, 0);
  RemoveWindowSubclass(listView_, &SuperlistboxEx::ListViewProcedure, 0);
  // Destroying the view also destroys its header, a child window.
  DestroyWindow(listView_);
}

int SuperlistboxEx::insertColumn(int position, int width, const Text& title, const FontValue& cellFont,
                                 unsigned cellColour) {
  // The look, the cell column and the view column are all inserted at the same 0-based index, so
  // the three stay aligned.
  const int index = InsertIndex(position, columnCount());
  columns_.insert(columns_.begin() + index, Column{title, cellFont, cellColour});
  cells_.insertColumn(index);
  std::wstring wideTitle = win32::ToWide(title);
  LVCOLUMNW column{};
  column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
  column.fmt = LVCFMT_LEFT;
  column.cx = width;
  // pszText points into wideTitle, which lives until the synchronous send returns.
  column.pszText = wideTitle.data();
  SendMessageW(listView_, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
  return index + 1;
}

int SuperlistboxEx::columnCount() const { return static_cast<int>(columns_.size()); }

Text SuperlistboxEx::columnTitle(int column) const {
  // A column out of range gives an empty text.
  return column >= 1 && column <= columnCount() ? columns_[static_cast<std::size_t>(column - 1)].title : Text();
}

int SuperlistboxEx::columnWidth(int column) const {
  if (column < 1 || column > columnCount()) return 0;
  // The width comes from the view; header dragging is refused, so it changes only through the
  // code.
  return static_cast<int>(SendMessageW(listView_, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column - 1), 0));
}

int SuperlistboxEx::insertRow(int position, bool repaint) {
  const int index = InsertIndex(position, rowCount());
  cells_.insertRow(index);
  // A row put among the shown ones moves those after it, so the view must
  // hear of it at once; only appended rows can wait.
  if (index < shownRows_) {
    ++shownRows_;
    // currentRow_ counts from 1 and index from 0, so this holds exactly when the selected row is
    // at or after the insertion point.
    if (currentRow_ > index) {
      ++currentRow_;
      mirrorSelection();
    }
    tellViewRowCount();
  }
  // This also reveals any rows appended earlier.
  if (repaint) showPendingRows();
  return index + 1;
}

int SuperlistboxEx::rowCount() const { return cells_.rowCount(); }

void SuperlistboxEx::setCellText(int row, int column, const Text& text, bool repaint) {
  // repaintRow ignores rows that are still pending.
  if (cells_.set(row - 1, column - 1, text) && repaint) repaintRow(row - 1);
}

Text SuperlistboxEx::cellText(int row, int column) const { return Text(cells_.cell(row - 1, column - 1)); }

void SuperlistboxEx::removeAllRows() {
  cells_.removeAllRows();
  shownRows_ = 0;
  currentRow_ = 0;
  hoveredRow_ = -1;
  // Clearing the view's items also clears its selection and scroll position.
  SendMessageW(listView_, LVM_DELETEALLITEMS, 0, 0);  // its selection and scroll position too
  // Invalidating and then updating erases the old rows now rather than at the next idle paint.
  InvalidateRect(listView_, nullptr, TRUE);
  UpdateWindow(listView_);
}

// Single selection: selecting a row replaces the current one. Deselecting a row that is not
// current changes nothing; with currentRow_ 4, setRowSelected(2, false) returns at the check
// below.
void SuperlistboxEx::setRowSelected(int row, bool selected) {
  if (row < 1 || row > rowCount()) return;
  showPendingRows();  // a row must be laid out to be selected
  const int before = currentRow_;
  if (selected)
    currentRow_ = row;
  else if (currentRow_ == row)
    currentRow_ = 0;
  if (currentRow_ == before) return;
  mirrorSelection();
  // With no previous selection, before - 1 is -1, which repaintRow ignores.
  repaintRow(before - 1);
  repaintRow(currentRow_ - 1);
  // FALSE asks for the row to be scrolled fully into view.
  if (currentRow_ > 0) SendMessageW(listView_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(currentRow_ - 1), FALSE);
}

void SuperlistboxEx::refresh(int row) {
  showPendingRows();
  // A row of 0 repaints the whole list and the header; after showPendingRows, any row in range can
  // be repainted.
  if (row == 0) {
    InvalidateRect(listView_, nullptr, TRUE);
    InvalidateRect(header_, nullptr, TRUE);
  } else {
    repaintRow(row - 1);
  }
}

void SuperlistboxEx::setHeaderFont(const FontValue& font) {
  // paintHeader reads headerFont_ and headerColour_ on the next header paint.
  headerFont_ = font;
  InvalidateRect(header_, nullptr, TRUE);
}

void SuperlistboxEx::setHeaderColour(unsigned colour) {
  headerColour_ = colour;
  InvalidateRect(header_, nullptr, TRUE);
}

void SuperlistboxEx::showPendingRows() {
  // Resending an unchanged count would cost a view relayout for nothing.
  if (shownRows_ == rowCount()) return;
  shownRows_ = rowCount();
  tellViewRowCount();
}

void SuperlistboxEx::tellViewRowCount() {
  // LVSICF_NOSCROLL keeps the scroll position when the count grows.
  SendMessageW(listView_, LVM_SETITEMCOUNT, static_cast<WPARAM>(shownRows_), LVSICF_NOSCROLL);
}

// The view's own selection follows this list's, for whoever asks the view
// (accessibility tools); what is drawn and reported is currentRow_.
void SuperlistboxEx::mirrorSelection() const {
  // A zero state with this mask, sent with item -1, clears selection and focus on every item.
  LVITEMW state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(listView_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
  if (currentRow_ == 0) return;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(listView_, LVM_SETITEMSTATE, static_cast<WPARAM>(currentRow_ - 1), reinterpret_cast<LPARAM>(&state));
}

void SuperlistboxEx::repaintRow(int row) const {
  // Takes a 0-based row. -1 and pending rows are ignored, so callers can pass currentRow_ - 1 or
  // hoveredRow_ without checking them.
  if (row >= 0 && row < shownRows_) SendMessageW(listView_, LVM_REDRAWITEMS, static_cast<WPARAM>(row), row);
}

int SuperlistboxEx::rowAt(POINT point) const {
  LVHITTESTINFO hit{};
  hit.pt = point;
  SendMessageW(listView_, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
  // Example: a point below the last shown row, or on a pending row, gives -1.
  return (hit.flags & LVHT_ONITEM) != 0 && hit.iItem >= 0 && hit.iItem < shownRows_ ? hit.iItem : -1;
}

void SuperlistboxEx::setHoveredRow(int row) {
  // Repainting both the old and the new row moves the tint; -1 on either side is ignored.
  if (row == hoveredRow_) return;
  repaintRow(hoveredRow_);
  hoveredRow_ = row;
  repaintRow(hoveredRow_);
}

// Only the frame is drawn here; the view, inset by kFrameWidth, covers the rest.
void SuperlistboxEx::paint(HDC dc, const RECT& client) { win32::PaintListFrame(dc, client); }

void SuperlistboxEx::drawRow(const DRAWITEMSTRUCT& item) {
  // rcItem spans every column and starts left of 0 when the view is scrolled sideways.
  const int row = static_cast<int>(item.itemID);
  const RECT& rowRect = item.rcItem;  // the whole row, all columns, as scrolled
  // hoveredRow_ counts from 0 and currentRow_ from 1.
  win32::PaintListRow(item.hDC, rowRect, row == hoveredRow_, row + 1 == currentRow_);
  RECT visible;
  GetClientRect(listView_, &visible);
  int left = rowRect.left;
  // Example: with columns 100 and 150 wide, scrolled by 120, the first cell spans -120 to -20 and
  // is skipped, while the second spans -20 to 130 and is drawn. Columns starting past the visible
  // right edge end the loop.
  for (int column = 0; column < columnCount() && left < visible.right; ++column) {
    const int width = static_cast<int>(SendMessageW(listView_, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
    const RECT cell{left, rowRect.top, left + width, rowRect.bottom};
    left += width;
    if (cell.right <= visible.left) continue;
    const RECT area = TextArea(cell);
    if (area.right <= area.left) continue;
    const Column& look = columns_[static_cast<std::size_t>(column)];
    // Only what can show is converted: a cell may hold megabytes, and every
    // hover repaints its row.
    win32::DrawFontText(item.hDC, area, kCellAlignment,
                        win32::ShownHead(cells_.cell(row, column), area.right - area.left), look.cellFont,
                        look.cellColour);
  }
}

LRESULT SuperlistboxEx::paintHeader(NMCUSTOMDRAW& draw) {
  switch (draw.dwDrawStage) {
    // Asking for item and post-paint notices lets each section and the empty rest be painted here.
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
    case CDDS_ITEMPREPAINT: {
      // dwItemSpec is the header item's index, which matches the column's index in columns_.
      const auto column = static_cast<std::size_t>(draw.dwItemSpec);
      win32::PaintHeaderSection(draw.hdc, draw.rc);
      if (column < columns_.size())
        win32::DrawFontText(draw.hdc, TextArea(draw.rc), kCellAlignment, win32::ToWide(columns_[column].title),
                            headerFont_, headerColour_);
      // This skips the system's drawing of the section.
      return CDRF_SKIPDEFAULT;
    }
    case CDDS_POSTPAINT: {
      // The header's own ground right of the last title would be the
      // system's light face.
      RECT rest;
      GetClientRect(header_, &rest);
      RECT last{};
      // If there are no columns or the rect cannot be had, the whole header client area is
      // painted.
      if (!columns_.empty() &&
          SendMessageW(header_, HDM_GETITEMRECT, columns_.size() - 1, reinterpret_cast<LPARAM>(&last)))
        rest.left = last.right;
      if (rest.left < rest.right) win32::PaintHeaderSection(draw.hdc, rest);
      return CDRF_DODEFAULT;
    }
    default: return CDRF_DODEFAULT;
  }
}

// The view asks for a cell's text only when something other than its
// drawing wants it; it gets as much as its buffer holds.
void SuperlistboxEx::answerTextRequest(NMLVDISPINFOW& request) const {
  // Requests without a text buffer are left unanswered.
  if ((request.item.mask & LVIF_TEXT) == 0 || request.item.pszText == nullptr || request.item.cchTextMax <= 0) return;
  // One place is kept for the terminator. With cchTextMax 10, room is 9, and a head that comes
  // back longer is cut to 9 characters before copying.
  const auto room = static_cast<std::size_t>(request.item.cchTextMax - 1);
  std::wstring shown = win32::WideHead(cells_.cell(request.item.iItem, request.item.iSubItem), room);
  shown.resize(std::min(shown.size(), room));
  lstrcpynW(request.item.pszText, shown.c_str(), request.item.cchTextMax);
}

LRESULT SuperlistboxEx::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      // The low and high words are the new client width and height. Example: 200 by 100 places the
      // view at (1, 1), 198 by 98; sizes below 2 clamp to 0.
      MoveWindow(listView_, kFrameWidth, kFrameWidth, std::max(0, LOWORD(lParam) - 2 * kFrameWidth),
                 std::max(0, HIWORD(lParam) - 2 * kFrameWidth), TRUE);
      return 0;
    case WM_MEASUREITEM: {
      auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // Measure requests for other kinds of controls go on to ControlEx.
      if (measure.CtlType != ODT_LISTVIEW) break;
      measure.itemHeight = kListRowHeight;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Draw requests from other controls go on to ControlEx.
      if (item.hwndItem != listView_) break;
      drawRow(item);
      return TRUE;
    }
    case WM_NOTIFY: {
      auto& notice = *reinterpret_cast<NMHDR*>(lParam);
      if (notice.hwndFrom != listView_) break;
      if (notice.code == LVN_GETDISPINFOW) answerTextRequest(*reinterpret_cast<NMLVDISPINFOW*>(lParam));
      // -1 means no item matched.
      if (notice.code == LVN_ODFINDITEMW) return -1;  // no type-ahead search: the keyboard does nothing
      return 0;
    }
    default: break;
  }
  return ControlEx::handleMessage(message, wParam, lParam);
}

LRESULT SuperlistboxEx::listViewMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Sign-extending the words keeps negative mouse coordinates negative; the point means something
  // only for mouse messages.
  const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  switch (message) {
    // Header notices go to the header's parent, the view, so they are caught here rather than in
    // handleMessage.
    case WM_NOTIFY: {
      auto& notice = *reinterpret_cast<NMHDR*>(lParam);
      if (notice.hwndFrom != header_) break;
      if (notice.code == static_cast<UINT>(NM_CUSTOMDRAW)) return paintHeader(*reinterpret_cast<NMCUSTOMDRAW*>(lParam));
      // TRUE refuses the start of a divider drag.
      if (notice.code == HDN_BEGINTRACKW || notice.code == HDN_BEGINTRACKA) return TRUE;  // fixed widths
      break;
    }
    // A click only reports its 1-based row and column; the view neither selects nor takes the
    // focus, so any selection is the handler's to make.
    case WM_LBUTTONDOWN: {
      LVHITTESTINFO hit{};
      hit.pt = point;
      SendMessageW(listView_, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
      const bool onCell = (hit.flags & LVHT_ONITEM) != 0 && hit.iItem >= 0 && hit.iItem < shownRows_ &&
                          hit.iSubItem >= 0 && hit.iSubItem < columnCount();
      if (onCell && rowPressed_) {
        const auto handler = rowPressed_;  // which may replace itself, or reload the list
        handler(hit.iItem + 1, hit.iSubItem + 1);
      }
      return 0;
    }
    // The view would select, drag, open a menu or take the focus on these.
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
    case WM_XBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR: return 0;
    case WM_MOUSEMOVE:
      // Leave tracking is armed once per entry; WM_MOUSELEAVE clears the flag so the next move
      // arms it again.
      if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, listView_, 0};
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
      }
      setHoveredRow(rowAt(point));
      return 0;
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      setHoveredRow(-1);
      return 0;
    case WM_MOUSEWHEEL:
    case WM_VSCROLL: {
      // The rows move under a mouse that stays put.
      const LRESULT result = DefSubclassProc(listView_, message, wParam, lParam);
      POINT cursor;
      GetCursorPos(&cursor);
      ScreenToClient(listView_, &cursor);
      RECT client;
      GetClientRect(listView_, &client);
      setHoveredRow(PtInRect(&client, cursor) ? rowAt(cursor) : -1);
      return result;
    }
    default: break;
  }
  return DefSubclassProc(listView_, message, wParam, lParam);
}

LRESULT CALLBACK SuperlistboxEx::ListViewProcedure(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                   DWORD_PTR self) {
  // Routes every view message to the control whose pointer was given at subclassing.
  return reinterpret_cast<SuperlistboxEx*>(self)->listViewMessage(message, wParam, lParam);
}

// The header is 40 pixels high whatever its font, and takes no clicks (no
// sorting, no resizing by dragging or double-clicking a divider).
LRESULT CALLBACK SuperlistboxEx::HeaderProcedure(HWND header, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                 DWORD_PTR) {
  switch (message) {
    case HDM_LAYOUT: {
      // After the default layout, the header is forced to kListHeaderHeight, and the area left for
      // rows starts just below it.
      const LRESULT result = DefSubclassProc(header, message, wParam, lParam);
      auto& layout = *reinterpret_cast<HDLAYOUT*>(lParam);
      layout.pwpos->cy = kListHeaderHeight;
      layout.prc->top = layout.pwpos->y + kListHeaderHeight;
      return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    // Button-up messages other than the right one still reach the default procedure.
    case WM_MBUTTONDOWN: return 0;
    // The arrow replaces the resize cursor over dividers, which cannot be dragged.
    case WM_SETCURSOR: SetCursor(LoadCursorA(nullptr, IDC_ARROW)); return TRUE;
    default: return DefSubclassProc(header, message, wParam, lParam);
  }
}

void OnRowPressed(SuperlistboxEx& list, std::function<void(int row, int column)> handler) {
  // Forwards to the list, which takes ownership of the moved handler.
  list.setRowPressedHandler(std::move(handler));
}

}  // namespace exui
