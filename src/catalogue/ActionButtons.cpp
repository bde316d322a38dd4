/*
 * Turns a press on one of the three action buttons into a console command. The button's tag is the
 * prefix, the selected row's code cell comes next and the quantity box's text comes last. Nothing
 * is sent without a selected row, or from a button with the no-operation caption. A command
 * holding a control byte is also refused, with a message box.
 */
#include "catalogue/ActionButtons.h"

#include "catalogue/CategoryTable.h"
#include "console/RunConsoleCommand.h"
#include "form/MainForm.h"
#include "runtime/ScreenHooks.h"

#include <algorithm>

namespace {

constexpr int kCodeColumn = 3;
const Text kInvalidCode = Gbk("所选物品的代码无效，未执行控制台操作！");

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
    // Each byte is compared as unsigned, so GBK's high bytes (0x80 and above) are never taken for
    // control bytes; only 0x00–0x1F and 0x7F refuse the command.
    const auto value = static_cast<unsigned char>(byte);
    return value < 0x20 || value == 0x7F;
  });
}

void OnActionButton1() { RunActionButton(0); }
void OnActionButton2() { RunActionButton(1); }
void OnActionButton3() { RunActionButton(2); }
