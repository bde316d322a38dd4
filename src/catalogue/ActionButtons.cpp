#include "catalogue/ActionButtons.h"

#include "form/MainForm.h"
#include "catalogue/CategoryTable.h"
#include "console/RunConsoleCommand.h"
#include "runtime/ScreenHooks.h"

#include <algorithm>

namespace {

constexpr int kCodeColumn = 3;
// 所选物品的代码无效，未执行控制台操作！
const Text kInvalidCode =
    "\xCB\xF9\xD1\xA1\xCE\xEF\xC6\xB7\xB5\xC4\xB4\xFA\xC2\xEB\xCE\xDE\xD0\xA7\xA3\xAC"
    "\xCE\xB4\xD6\xB4\xD0\xD0\xBF\xD8\xD6\xC6\xCC\xA8\xB2\xD9\xD7\xF7\xA3\xA1";

void RunActionButton(int index) {
  MainForm& form = MainWindow();
  const int row = form.objectList->currentRow();
  if (row <= 0) return;
  const exui::ButtonEx* button = form.actionButtons[index];
  if (button->caption() == NoOperationCaption()) return;

  const Text command = ComposeConsoleCommand(
      button->tag(), exui_qubiaoti_SuperlistboxEx(form.objectList, row, kCodeColumn), form.quantityBox->content());
  if (!IsSendableConsoleCommand(command)) {
    ShowMessageBox(kInvalidCode, MB_ICONEXCLAMATION, "Error");
    return;
  }
  RunConsoleCommand(command);
}

}  // namespace

Text ComposeConsoleCommand(const Text& prefix, const Text& code, const Text& quantity) {
  return prefix + code + " " + quantity;
}

bool IsSendableConsoleCommand(const Text& command) {
  return std::none_of(command.begin(), command.end(), [](char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x20 || value == 0x7F;
  });
}

void OnActionButton1() { RunActionButton(0); }
void OnActionButton2() { RunActionButton(1); }
void OnActionButton3() { RunActionButton(2); }
