#include "app/WindowHandlers.h"

#include "app/MainForm.h"
#include "app/MainWindowFonts.h"
#include "app/MainWindowLifetime.h"
#include "app/MainWindowLayout.h"
#include "catalogue/CategorySwitch.h"

#include <array>

namespace {

struct ColumnLayout {
  Text title;
  int width;
};

// 编号 类型 代码 英文名 中文名 标识
const std::array<ColumnLayout, 6> kColumns{{
    {"\xB1\xE0\xBA\xC5", 50},
    {"\xC0\xE0\xD0\xCD", 60},
    {"\xB4\xFA\xC2\xEB", 100},
    {"\xD3\xA2\xCE\xC4\xC3\xFB", 280},
    {"\xD6\xD0\xCE\xC4\xC3\xFB", 280},
    {"\xB1\xEA\xCA\xB6", 300},
}};

}  // namespace

void OnMainWindowCreated() {
  MainForm& form = MainWindow();
  for (const ColumnLayout& column : kColumns) {
    exui_charulie_SuperlistboxEx(form.objectList, exui::kAppend, column.width, column.title, CellFont(), kTextColour);
  }
  // The quantity goes into the console command as typed, so the box admits
  // only digits; its right-click menu is refused as well.
  form.quantityBox->setInputFilter(exui::kFilterDigitsOnly | exui::kFilterRefuseContextMenu);
  OnSpellsButton();
}

void OnListPressed(int row, int /*column*/) { exui_zhixuanzhong_SuperlistboxEx(MainWindow().objectList, row, true); }

void OnCloseButton() { RequestMainWindowDestruction(); }

void OnMinimiseButton() {
  if (MainWindow().window) MainWindow().window->showMinimized();
}
