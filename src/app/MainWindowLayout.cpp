#include "app/MainWindowLayout.h"

#include "app/WindowHandlers.h"
#include "catalogue/ActionButtons.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/CategorySwitch.h"

const std::vector<ControlLayout>& MainWindowLayout() {
  static const std::vector<ControlLayout> layout{
      // 图片框EX1
      {"\xCD\xBC\xC6\xAC\xBF\xF2" "EX1", ControlKind::Picture, {14, 13, 32, 32}, "", FontRole::None, Qt::AlignCenter, nullptr},
      // 标签EX4
      {"\xB1\xEA\xC7\xA9" "EX4", ControlKind::Label, {53, 13, 418, 32}, "Karvenlo For Ombrix", FontRole::Label, Qt::AlignLeft | Qt::AlignVCenter, nullptr},
      // 最小化按钮
      {"\xD7\xEE\xD0\xA1\xBB\xAF\xB0\xB4\xC5\xA5", ControlKind::MinimiseButton, {683, 13, 32, 32}, "", FontRole::None, Qt::AlignCenter, OnMinimiseButton},
      // 关闭按钮
      {"\xB9\xD8\xB1\xD5\xB0\xB4\xC5\xA5", ControlKind::CloseButton, {715, 13, 32, 32}, "", FontRole::None, Qt::AlignCenter, OnCloseButton},
      // 法术按钮 "法术"
      {"\xB7\xA8\xCA\xF5\xB0\xB4\xC5\xA5", ControlKind::Button, {21, 69, 56, 30}, "\xB7\xA8\xCA\xF5", FontRole::Button, Qt::AlignCenter, OnSpellsButton},
      // 装备按钮 "装备"
      {"\xD7\xB0\xB1\xB8\xB0\xB4\xC5\xA5", ControlKind::Button, {77, 69, 56, 30}, "\xD7\xB0\xB1\xB8", FontRole::Button, Qt::AlignCenter, OnEquipmentButton},
      // 书籍按钮 "书籍"
      {"\xCA\xE9\xBC\xAE\xB0\xB4\xC5\xA5", ControlKind::Button, {133, 69, 56, 30}, "\xCA\xE9\xBC\xAE", FontRole::Button, Qt::AlignCenter, OnBooksButton},
      // 配料按钮 "配料"
      {"\xC5\xE4\xC1\xCF\xB0\xB4\xC5\xA5", ControlKind::Button, {189, 69, 56, 30}, "\xC5\xE4\xC1\xCF", FontRole::Button, Qt::AlignCenter, OnIngredientsButton},
      // 杂物按钮 "杂物"
      {"\xD4\xD3\xCE\xEF\xB0\xB4\xC5\xA5", ControlKind::Button, {245, 69, 56, 30}, "\xD4\xD3\xCE\xEF", FontRole::Button, Qt::AlignCenter, OnMiscButton},
      // 武器按钮 "武器"
      {"\xCE\xE4\xC6\xF7\xB0\xB4\xC5\xA5", ControlKind::Button, {301, 69, 56, 30}, "\xCE\xE4\xC6\xF7", FontRole::Button, Qt::AlignCenter, OnWeaponsButton},
      // 弹药按钮 "弹药"
      {"\xB5\xAF\xD2\xA9\xB0\xB4\xC5\xA5", ControlKind::Button, {357, 69, 56, 30}, "\xB5\xAF\xD2\xA9", FontRole::Button, Qt::AlignCenter, OnAmmoButton},
      // NPC按钮
      {"NPC\xB0\xB4\xC5\xA5", ControlKind::Button, {413, 69, 56, 30}, "NPC", FontRole::Button, Qt::AlignCenter, OnNpcButton},
      // 钥匙按钮 "钥匙"
      {"\xD4\xBF\xB3\xD7\xB0\xB4\xC5\xA5", ControlKind::Button, {469, 69, 56, 30}, "\xD4\xBF\xB3\xD7", FontRole::Button, Qt::AlignCenter, OnKeysButton},
      // 合成按钮 "合成"
      {"\xBA\xCF\xB3\xC9\xB0\xB4\xC5\xA5", ControlKind::Button, {525, 69, 56, 30}, "\xBA\xCF\xB3\xC9", FontRole::Button, Qt::AlignCenter, OnCraftingButton},
      // 零件按钮 "零件"
      {"\xC1\xE3\xBC\xFE\xB0\xB4\xC5\xA5", ControlKind::Button, {581, 69, 56, 30}, "\xC1\xE3\xBC\xFE", FontRole::Button, Qt::AlignCenter, OnPartsButton},
      // 音乐按钮 "音乐"
      {"\xD2\xF4\xC0\xD6\xB0\xB4\xC5\xA5", ControlKind::Button, {637, 69, 56, 30}, "\xD2\xF4\xC0\xD6", FontRole::Button, Qt::AlignCenter, OnMusicButton},
      // 音轨按钮 "音轨"
      {"\xD2\xF4\xB9\xEC\xB0\xB4\xC5\xA5", ControlKind::Button, {693, 69, 56, 30}, "\xD2\xF4\xB9\xEC", FontRole::Button, Qt::AlignCenter, OnTracksButton},
      // 超级列表框EX1
      {"\xB3\xAC\xBC\xB6\xC1\xD0\xB1\xED\xBF\xF2" "EX1", ControlKind::List, {21, 109, 730, 315}, "", FontRole::None, Qt::AlignCenter, nullptr},
      // 标签EX5 "物品名"
      {"\xB1\xEA\xC7\xA9" "EX5", ControlKind::Label, {19, 442, 60, 40}, "\xCE\xEF\xC6\xB7\xC3\xFB", FontRole::Label, Qt::AlignRight | Qt::AlignVCenter, nullptr},
      // 搜索编辑框
      {"\xCB\xD1\xCB\xF7\xB1\xE0\xBC\xAD\xBF\xF2", ControlKind::Editbox, {88, 442, 200, 40}, "", FontRole::Small, Qt::AlignLeft | Qt::AlignVCenter, OnSearchBox},
      // 标签EX3 "数量"
      {"\xB1\xEA\xC7\xA9" "EX3", ControlKind::Label, {383, 442, 56, 40}, "\xCA\xFD\xC1\xBF", FontRole::Label, Qt::AlignRight | Qt::AlignVCenter, nullptr},
      // 数量编辑框
      {"\xCA\xFD\xC1\xBF\xB1\xE0\xBC\xAD\xBF\xF2", ControlKind::Editbox, {446, 442, 55, 40}, "1", FontRole::Small, Qt::AlignLeft | Qt::AlignVCenter, nullptr, 4},
      // 操作按钮1 "添加"
      {"\xB2\xD9\xD7\xF7\xB0\xB4\xC5\xA5" "1", ControlKind::Button, {510, 442, 80, 40}, "\xCC\xED\xBC\xD3", FontRole::Button, Qt::AlignCenter, OnActionButton1},
      // 操作按钮2 "装备"
      {"\xB2\xD9\xD7\xF7\xB0\xB4\xC5\xA5" "2", ControlKind::Button, {591, 442, 80, 40}, "\xD7\xB0\xB1\xB8", FontRole::Button, Qt::AlignCenter, OnActionButton2},
      // 操作按钮3 "移除"
      {"\xB2\xD9\xD7\xF7\xB0\xB4\xC5\xA5" "3", ControlKind::Button, {672, 442, 80, 40}, "\xD2\xC6\xB3\xFD", FontRole::Button, Qt::AlignCenter, OnActionButton3},
      // 标签EX2
      {"\xB1\xEA\xC7\xA9" "EX2", ControlKind::Label, {16, 501, 392, 24}, "BY:Drulmont   mail:karvenlo@example.org", FontRole::Small, Qt::AlignLeft | Qt::AlignVCenter, nullptr},
      // 标签EX1
      {"\xB1\xEA\xC7\xA9" "EX1", ControlKind::Label, {641, 501, 112, 24}, "1.0.2.1115", FontRole::Small, Qt::AlignRight | Qt::AlignTop, nullptr},
      // 窗口EX1
      {"\xB4\xB0\xBF\xDA" "EX1", ControlKind::WindowSkin, {0, 0, 766, 541}, "", FontRole::None, Qt::AlignCenter, nullptr},
  };
  return layout;
}
