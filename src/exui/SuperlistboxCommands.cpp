// The kit's list commands under their own names, over SuperlistboxEx: the
// same for both backends.
#include "exui/SuperlistboxEx.h"

// Each command passes its arguments unchanged to the matching SuperlistboxEx member and returns
// that member's result, so the list pointer must point at a live list.
int exui_charulie_SuperlistboxEx(exui::SuperlistboxEx* list, int position, int width, const Text& title,
                                 const exui::FontValue& cellFont, unsigned cellColour) {
  return list->insertColumn(position, width, title, cellFont, cellColour);
}

// With repaint false, an appended row is stored but kept out of the view until
// exui_shuaxin_SuperlistboxEx calls refresh.
int exui_charuxiangmu_SuperlistboxEx(exui::SuperlistboxEx* list, int position, bool repaint) {
  return list->insertRow(position, repaint);
}

void exui_zhibiaoti_SuperlistboxEx(exui::SuperlistboxEx* list, int row, int column, const Text& text, bool repaint) {
  list->setCellText(row, column, text, repaint);
}

// Returns the cell's text by value.
Text exui_qubiaoti_SuperlistboxEx(const exui::SuperlistboxEx* list, int row, int column) {
  return list->cellText(row, column);
}

// Clears every row but keeps the columns.
void exui_shanchuquanbu_SuperlistboxEx(exui::SuperlistboxEx* list) { list->removeAllRows(); }

void exui_zhixuanzhong_SuperlistboxEx(exui::SuperlistboxEx* list, int row, bool selected) {
  list->setRowSelected(row, selected);
}

void exui_shuaxin_SuperlistboxEx(exui::SuperlistboxEx* list, int row) { list->refresh(row); }
