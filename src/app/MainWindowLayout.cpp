/*
 * Builds the main window's control table once, in creation order. The four title-strip rows come
 * first, then one button per category laid side by side. After them come the list, the search and
 * quantity boxes, the three action buttons and two footer labels, with the full-size skin last.
 * Each row carries the name, kind, geometry, caption, font role, alignment, handler and edit-box
 * maximum that the creation code applies.
 */
#include "app/MainWindowLayout.h"

#include "app/ControlNames.h"
#include "app/WindowHandlers.h"
#include "catalogue/ActionButtons.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/CategoryTable.h"

namespace {

// The category buttons stand in a row, left to right in table order.
constexpr QRect kFirstCategoryButton{21, 69, 56, 30};

// The first category row; its action captions are what the three action buttons show when created.
const CategoryRow& Spells() { return CategoryTable()[0]; }

std::vector<ControlLayout> BuildLayout() {
  std::vector<ControlLayout> layout{
      // 图片框EX1
      {control_name::kEmblem, ControlKind::Picture, {14, 13, 32, 32}, "", FontRole::None, Qt::AlignCenter, nullptr},
      // 标签EX4
      {control_name::kTitleLabel, ControlKind::Label, {53, 13, 418, 32}, "Karvenlo For Ombrix", FontRole::Label, Qt::AlignLeft | Qt::AlignVCenter, nullptr},
      // 最小化按钮
      {control_name::kMinimiseButton, ControlKind::MinimiseButton, {683, 13, 32, 32}, "", FontRole::None, Qt::AlignCenter, OnMinimiseButton},
      // 关闭按钮
      {control_name::kCloseButton, ControlKind::CloseButton, {715, 13, 32, 32}, "", FontRole::None, Qt::AlignCenter, OnCloseButton},
  };
  // Each button is shifted right by its own width per index, so the buttons abut: index 2 starts
  // at 21 + 2 × 56 = 133.
  for (int i = 0; i < kCategoryCount; ++i) {
    const CategoryRow& row = CategoryTable()[i];
    // The category's own name, caption and handler are used, so the category table decides how
    // many buttons there are, their order and what each click does.
    layout.push_back({row.buttonName, ControlKind::Button,
                      kFirstCategoryButton.translated(i * kFirstCategoryButton.width(), 0), row.caption,
                      FontRole::Button, Qt::AlignCenter, row.handler});
  }
  // Only the quantity box sets a maximum length (4 bytes); its handler is null, so it gets no
  // change handling, while the search box's handler does.
  layout.insert(layout.end(), {
      // 超级列表框EX1
      {control_name::kObjectList, ControlKind::List, {21, 109, 730, 315}, "", FontRole::None, Qt::AlignCenter, nullptr},
      // 标签EX5 "物品名"
      {control_name::kSearchLabel, ControlKind::Label, {19, 442, 60, 40}, "\xCE\xEF\xC6\xB7\xC3\xFB", FontRole::Label, Qt::AlignRight | Qt::AlignVCenter, nullptr},
      // 搜索编辑框
      {control_name::kSearchBox, ControlKind::Editbox, {88, 442, 200, 40}, "", FontRole::Small, Qt::AlignLeft | Qt::AlignVCenter, OnSearchBox},
      // 标签EX3 "数量"
      {control_name::kQuantityLabel, ControlKind::Label, {383, 442, 56, 40}, "\xCA\xFD\xC1\xBF", FontRole::Label, Qt::AlignRight | Qt::AlignVCenter, nullptr},
      // 数量编辑框
      {control_name::kQuantityBox, ControlKind::Editbox, {446, 442, 55, 40}, "1", FontRole::Small, Qt::AlignLeft | Qt::AlignVCenter, nullptr, 4},
      // 操作按钮1, created with the spells captions
      {control_name::kActionButtons[0], ControlKind::Button, {510, 442, 80, 40}, Spells().actions[0].caption, FontRole::Button, Qt::AlignCenter, OnActionButton1},
      // 操作按钮2
      {control_name::kActionButtons[1], ControlKind::Button, {591, 442, 80, 40}, Spells().actions[1].caption, FontRole::Button, Qt::AlignCenter, OnActionButton2},
      // 操作按钮3
      {control_name::kActionButtons[2], ControlKind::Button, {672, 442, 80, 40}, Spells().actions[2].caption, FontRole::Button, Qt::AlignCenter, OnActionButton3},
      // 标签EX2
      {control_name::kCreditLabel, ControlKind::Label, {16, 501, 392, 24}, "BY:Drulmont   mail:karvenlo@example.org", FontRole::Small, Qt::AlignLeft | Qt::AlignVCenter, nullptr},
      // 标签EX1
      {control_name::kVersionLabel, ControlKind::Label, {641, 501, 112, 24}, "1.0.2.1115", FontRole::Small, Qt::AlignRight | Qt::AlignTop, nullptr},
      // 窗口EX1
      {control_name::kWindowSkin, ControlKind::WindowSkin, {0, 0, 766, 541}, "", FontRole::None, Qt::AlignCenter, nullptr},
  });
  return layout;
}

}  // namespace

const std::vector<ControlLayout>& MainWindowLayout() {
  // Built on the first call; every later call returns the same vector.
  static const std::vector<ControlLayout> layout = BuildLayout();
  return layout;
}
