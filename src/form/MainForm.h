// The main window's controls, as the event handlers reach them. The window
// is built once at start-up (MainWindowLayout.cpp); handlers read and write
// the controls only through MainWindow().
#pragma once

#include "exui/ButtonEx.h"
#include "exui/EditboxEx.h"
#include "exui/LabelEx.h"
#include "exui/PictureEx.h"
#include "exui/SuperlistboxEx.h"
#include "exui/WindowEx.h"

#include <QPointer>
#include <QWidget>
#include <array>

struct MainForm {
  QPointer<QWidget> window;  // the top-level window; null once destroyed
  exui::PictureEx* emblem = nullptr;             // 图片框EX1
  exui::LabelEx* titleLabel = nullptr;           // 标签EX4
  exui::ButtonEx* minimiseButton = nullptr;      // 最小化按钮
  exui::ButtonEx* closeButton = nullptr;         // 关闭按钮
  std::array<exui::ButtonEx*, 13> categoryButtons{};  // 法术按钮 … 音轨按钮
  exui::SuperlistboxEx* objectList = nullptr;    // 超级列表框EX1
  exui::LabelEx* searchLabel = nullptr;          // 标签EX5
  exui::EditboxEx* searchBox = nullptr;          // 搜索编辑框
  exui::LabelEx* quantityLabel = nullptr;        // 标签EX3
  exui::EditboxEx* quantityBox = nullptr;        // 数量编辑框
  std::array<exui::ButtonEx*, 3> actionButtons{};  // 操作按钮1 … 操作按钮3
  exui::LabelEx* creditLabel = nullptr;          // 标签EX2
  exui::LabelEx* versionLabel = nullptr;         // 标签EX1
  exui::WindowEx* skin = nullptr;                // 窗口EX1
};

MainForm& MainWindow();
