// The main window as data: one row per control, in the order they are made.
#pragma once

#include "exui/FontValue.h"
#include "runtime/Text.h"

#include <QRect>
#include <QWidget>
#include <Qt>
#include <array>
#include <vector>

enum class ControlKind { Picture, Label, Button, MinimiseButton, CloseButton, List, Editbox, WindowSkin };

// Which of the window's font values a control's text uses.
enum class FontRole { None, Button, Label, Small };

struct ControlLayout {
  Text name;  // the object name, GBK
  ControlKind kind;
  QRect geometry;  // left, top, width, height in the window
  Text text;       // caption or content as created, GBK
  FontRole font;
  Qt::Alignment alignment;
  void (*handler)();  // click or change handler; the list's is OnListPressed
  int maxLength = 0;  // an edit box's maximum in bytes, 0 for none
};

inline constexpr int kMainWindowWidth = 766;
inline constexpr int kMainWindowHeight = 541;
inline constexpr unsigned kTextColour = 0x0026F92B;  // RGB(43, 249, 38)

const std::vector<ControlLayout>& MainWindowLayout();

// The object names (GBK) of the main window's controls other than the
// category buttons, whose names stand in the category table. The layout
// creates the controls under them and MainWindow() is bound by them.
namespace control_name {

inline const Text kEmblem = "\xCD\xBC\xC6\xAC\xBF\xF2" "EX1";                  // 图片框EX1
inline const Text kTitleLabel = "\xB1\xEA\xC7\xA9" "EX4";                      // 标签EX4
inline const Text kMinimiseButton = "\xD7\xEE\xD0\xA1\xBB\xAF\xB0\xB4\xC5\xA5";  // 最小化按钮
inline const Text kCloseButton = "\xB9\xD8\xB1\xD5\xB0\xB4\xC5\xA5";            // 关闭按钮
inline const Text kObjectList = "\xB3\xAC\xBC\xB6\xC1\xD0\xB1\xED\xBF\xF2" "EX1";  // 超级列表框EX1
inline const Text kSearchLabel = "\xB1\xEA\xC7\xA9" "EX5";                     // 标签EX5
inline const Text kSearchBox = "\xCB\xD1\xCB\xF7\xB1\xE0\xBC\xAD\xBF\xF2";        // 搜索编辑框
inline const Text kQuantityLabel = "\xB1\xEA\xC7\xA9" "EX3";                   // 标签EX3
inline const Text kQuantityBox = "\xCA\xFD\xC1\xBF\xB1\xE0\xBC\xAD\xBF\xF2";      // 数量编辑框
inline const std::array<Text, 3> kActionButtons{
    "\xB2\xD9\xD7\xF7\xB0\xB4\xC5\xA5" "1",  // 操作按钮1
    "\xB2\xD9\xD7\xF7\xB0\xB4\xC5\xA5" "2",  // 操作按钮2
    "\xB2\xD9\xD7\xF7\xB0\xB4\xC5\xA5" "3",  // 操作按钮3
};
inline const Text kCreditLabel = "\xB1\xEA\xC7\xA9" "EX2";   // 标签EX2
inline const Text kVersionLabel = "\xB1\xEA\xC7\xA9" "EX1";  // 标签EX1
inline const Text kWindowSkin = "\xB4\xB0\xBF\xDA" "EX1";    // 窗口EX1

}  // namespace control_name

// The window's five font values: every text in the face 微软雅黑, drawn
// anti-aliased with a black drop shadow (rendering mode 7).

// The category and action buttons.
exui::FontValue ButtonFont();
// 标签EX5, 标签EX3, 标签EX4.
exui::FontValue LabelFont();
// 标签EX2, 标签EX1, the search and quantity boxes.
exui::FontValue SmallFont();
// The object list's column titles.
exui::FontValue HeaderFont();
// Every cell of the object list.
exui::FontValue CellFont();

// The main window's top-level widget: borderless, titled "Karvenlo" for the
// taskbar. A close request from the system takes the same road as the close
// button: it asks for the destruction instead of closing on the spot.
class MainWindowFrame : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindowFrame(void (*requestDestruction)());

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void (*requestDestruction_)();
};

// Creating, showing and destroying the main window.

// Creates the window and all its controls from the layout, hidden; delivers
// the created event (OnMainWindowCreated); then, if the window still exists,
// shows it centred on the primary screen. False when it cannot be created.
bool LoadMainWindow();

// Posts the destruction request; the window is destroyed when the request is
// dispatched, after the current event has been handled to its end.
void RequestMainWindowDestruction();

// Frees what is left of the destroyed window once the message loop is over.
void ReleaseMainWindow();

// Handlers of the main window itself and of its title-strip buttons.

// The created event: the list's six columns, the quantity box's filter, and
// the spells catalogue listed before the window is first shown.
void OnMainWindowCreated();
// A left press on a row of the object list selects it.
void OnListPressed(int row, int column);

void OnCloseButton();
void OnMinimiseButton();
