// The object names (GBK) of the main window's controls other than the
// category buttons, whose names stand in the category table. The layout
// creates the controls under them and MainWindow() is bound by them.
#pragma once

#include "runtime/Text.h"

#include <array>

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
