#include "catalogue/CategoryTable.h"

#include "form/MainForm.h"
#include "catalogue/CatalogueLoader.h"

namespace {

// Action captions in GBK.
const Text kAdd = "\xCC\xED\xBC\xD3";  // 添加
const Text kEquip = "\xD7\xB0\xB1\xB8";  // 装备
const Text kRemove = "\xD2\xC6\xB3\xFD";  // 移除
const Text kNoOperation = "\xCE\xDE\xB2\xD9\xD7\xF7";  // 无操作

const ActionCommand kNone{kNoOperation, ""};

}  // namespace

const Text& NoOperationCaption() { return kNoOperation; }

const std::array<CategoryRow, kCategoryCount>& CategoryTable() {
  static const std::array<CategoryRow, kCategoryCount> table{{
      {"\xB7\xA8\xCA\xF5\xB0\xB4\xC5\xA5", "\xB7\xA8\xCA\xF5", "SPEL", OnSpellsButton,  // 法术按钮 法术
       {{{kAdd, "player.addspell "}, {kEquip, "player.equipspell "}, {kRemove, "player.removespell "}}}},
      {"\xD7\xB0\xB1\xB8\xB0\xB4\xC5\xA5", "\xD7\xB0\xB1\xB8", "ARMO", OnEquipmentButton,  // 装备按钮 装备
       {{{kAdd, "player.additem "}, {kEquip, "player.equipitem "}, {kRemove, "player.removeitem "}}}},
      {"\xCA\xE9\xBC\xAE\xB0\xB4\xC5\xA5", "\xCA\xE9\xBC\xAE", "BOOK", OnBooksButton,  // 书籍按钮 书籍
       {{{kAdd, "player.additem "}, {kRemove, "player.removeitem "}, kNone}}},
      {"\xC5\xE4\xC1\xCF\xB0\xB4\xC5\xA5", "\xC5\xE4\xC1\xCF", "INGR", OnIngredientsButton,  // 配料按钮 配料
       {{{kAdd, "player.additem "}, {kRemove, "player.removeitem "}, kNone}}},
      {"\xD4\xD3\xCE\xEF\xB0\xB4\xC5\xA5", "\xD4\xD3\xCE\xEF", "MISC", OnMiscButton,  // 杂物按钮 杂物
       {{{kAdd, "player.additem "}, {kRemove, "player.removeitem "}, kNone}}},
      {"\xCE\xE4\xC6\xF7\xB0\xB4\xC5\xA5", "\xCE\xE4\xC6\xF7", "WEAP", OnWeaponsButton,  // 武器按钮 武器
       {{{kAdd, "player.additem "}, {kEquip, "player.equipitem "}, {kRemove, "player.removeitem "}}}},
      {"\xB5\xAF\xD2\xA9\xB0\xB4\xC5\xA5", "\xB5\xAF\xD2\xA9", "AMMO", OnAmmoButton,  // 弹药按钮 弹药
       {{{kAdd, "player.additem "}, {kEquip, "player.equipitem "}, {kRemove, "player.removeitem "}}}},
      {"NPC\xB0\xB4\xC5\xA5", "NPC", "NPC_", OnNpcButton,  // NPC按钮 NPC
       {{{kAdd, "player.placeatme "}, kNone, kNone}}},
      {"\xD4\xBF\xB3\xD7\xB0\xB4\xC5\xA5", "\xD4\xBF\xB3\xD7", "KEYM", OnKeysButton,  // 钥匙按钮 钥匙
       {{{kAdd, "player.additem "}, {kRemove, "player.removeitem "}, kNone}}},
      {"\xBA\xCF\xB3\xC9\xB0\xB4\xC5\xA5", "\xBA\xCF\xB3\xC9", "ALCH", OnCraftingButton,  // 合成按钮 合成
       {{{kAdd, "player.additem "}, {kRemove, "player.removeitem "}, kNone}}},
      {"\xC1\xE3\xBC\xFE\xB0\xB4\xC5\xA5", "\xC1\xE3\xBC\xFE", "ARMA", OnPartsButton,  // 零件按钮 零件
       {{kNone, kNone, kNone}}},
      {"\xD2\xF4\xC0\xD6\xB0\xB4\xC5\xA5", "\xD2\xF4\xC0\xD6", "MUSC", OnMusicButton,  // 音乐按钮 音乐
       {{{kAdd, "player.addmusic "}, {kRemove, "player.removemusic "}, kNone}}},
      {"\xD2\xF4\xB9\xEC\xB0\xB4\xC5\xA5", "\xD2\xF4\xB9\xEC", "MUST", OnTracksButton,  // 音轨按钮 音轨
       {{kNone, kNone, kNone}}},
  }};
  return table;
}

void SwitchCategory(const CategoryRow& row) {
  LoadCatalogue(row.code, "", false);
  currentCategory = row.code;
  // Caption then prefix, button by button: nothing of the previous
  // category stays on any action button.
  for (size_t i = 0; i < row.actions.size(); ++i) {
    MainWindow().actionButtons[i]->setCaption(row.actions[i].caption);
    MainWindow().actionButtons[i]->setTag(row.actions[i].prefix);
  }
}

void OnSpellsButton() { SwitchCategory(CategoryTable()[0]); }
void OnEquipmentButton() { SwitchCategory(CategoryTable()[1]); }
void OnBooksButton() { SwitchCategory(CategoryTable()[2]); }
void OnIngredientsButton() { SwitchCategory(CategoryTable()[3]); }
void OnMiscButton() { SwitchCategory(CategoryTable()[4]); }
void OnWeaponsButton() { SwitchCategory(CategoryTable()[5]); }
void OnAmmoButton() { SwitchCategory(CategoryTable()[6]); }
void OnNpcButton() { SwitchCategory(CategoryTable()[7]); }
void OnKeysButton() { SwitchCategory(CategoryTable()[8]); }
void OnCraftingButton() { SwitchCategory(CategoryTable()[9]); }
void OnPartsButton() { SwitchCategory(CategoryTable()[10]); }
void OnMusicButton() { SwitchCategory(CategoryTable()[11]); }
void OnTracksButton() { SwitchCategory(CategoryTable()[12]); }

Text currentCategory;
