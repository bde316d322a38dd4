// The multi-column list on Win32: an owner-data list view in report mode
// (no item of its own per row or cell) inside a framed control, rows and
// columns counted from 1, single selection, the row under the mouse
// highlighted. The rows live here, as GBK texts; the view is told only how
// many it shows. Rows appended with repainting suppressed are kept but stay
// out of the view until refresh(), which announces them in one batch.
//
// Only a left press over a cell does anything: it raises the row-pressed
// event, whose handler selects. Other buttons, releases, double clicks,
// dragging and the keyboard leave the selection alone, so the current row
// is always the one setRowSelected() made. The header cannot be resized or
// clicked.
//
// What differs from the Qt list: the scroll bars are the system's, and the
// mouse wheel reaches the list only where the system sends it to the window
// under the pointer (Windows 10 and later; Wine sends it to the window with
// the keyboard focus, which the list never takes). The list view needs the
// common controls of version 6 (the program's manifest) for its double
// buffering.
#pragma once

#include "exui/FontValue.h"
#include "exui/ListCells.h"
#include "exui/win32/ControlEx.h"
#include "platform/win32/CommonControls.h"
#include "runtime/Text.h"

#include <functional>
#include <vector>

namespace exui {

class SuperlistboxEx : public ControlEx {
 public:
  explicit SuperlistboxEx(FrameWindow* parent = nullptr);
  ~SuperlistboxEx() override;

  // position: the new column's number, or kAppend. Returns its number.
  int insertColumn(int position, int width, const Text& title, const FontValue& cellFont, unsigned cellColour);
  int columnCount() const;
  Text columnTitle(int column) const;
  int columnWidth(int column) const;  // as laid out by the header

  // position: the new row's number, or kAppend. Returns its number. With
  // repaint false an appended row waits for refresh().
  int insertRow(int position, bool repaint);
  int rowCount() const;  // every row, shown or still waiting for refresh()

  // A cell that does not exist is left alone, and reads as the empty text.
  void setCellText(int row, int column, const Text& text, bool repaint);
  Text cellText(int row, int column) const;

  // No rows, no selection, current row 0; repainted at once.
  void removeAllRows();

  // selected: that row becomes the only selected row and the current row;
  // otherwise it is deselected.
  void setRowSelected(int row, bool selected);
  int currentRow() const { return currentRow_; }  // the selected row, 0 for none

  // Lays out rows added without repainting and repaints: the whole list
  // for row 0, that row otherwise.
  void refresh(int row = 0);

  FontValue headerFont() const { return headerFont_; }
  void setHeaderFont(const FontValue& font);
  unsigned headerColour() const { return headerColour_; }
  void setHeaderColour(unsigned colour);

  // The list view itself, for tests that send it messages.
  HWND listView() const { return listView_; }

  // The left mouse button went down over a cell; row and column from 1.
  void setRowPressedHandler(std::function<void(int row, int column)> handler) { rowPressed_ = std::move(handler); }

 protected:
  void paint(HDC dc, const RECT& client) override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Column {
    Text title;
    FontValue cellFont;
    unsigned cellColour = 0;
  };

  static LRESULT CALLBACK ListViewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR self);
  static LRESULT CALLBACK HeaderProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR self);
  LRESULT listViewMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT paintHeader(NMCUSTOMDRAW& draw);
  void drawRow(const DRAWITEMSTRUCT& item);
  void answerTextRequest(NMLVDISPINFOW& request) const;

  void showPendingRows();
  void tellViewRowCount();
  int rowAt(POINT point) const;  // counted from 0, -1 for none
  void setHoveredRow(int row);
  void repaintRow(int row) const;  // counted from 0
  void mirrorSelection() const;

  HWND listView_ = nullptr;
  HWND header_ = nullptr;
  std::vector<Column> columns_;
  ListCells cells_;
  int shownRows_ = 0;    // rows 0 .. shownRows_ - 1 are known to the view
  int currentRow_ = 0;   // from 1, 0 for none
  int hoveredRow_ = -1;  // from 0
  bool trackingLeave_ = false;
  FontValue headerFont_;
  unsigned headerColour_;
  std::function<void(int row, int column)> rowPressed_;
};

}  // namespace exui
