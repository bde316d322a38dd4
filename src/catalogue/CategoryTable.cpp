/*
 * Holds the thirteen category rows that the category buttons switch between, and the switch
 * itself. Each row names a catalogue code and gives the three action buttons a caption and a
 * command prefix. SwitchCategory lists that catalogue unfiltered, records its code in
 * currentCategory, then copies captions and prefixes onto the buttons.
 */
#include "catalogue/CategoryTable.h"

#include "catalogue/CatalogueLoader.h"
#include "form/MainForm.h"

namespace {

// The action buttons' captions.
const Text kAdd = Gbk("添加");
const Text kEquip = Gbk("装备");
const Text kRemove = Gbk("移除");
const Text kNoOperation = Gbk("无操作");

// Pairs the no-operation caption with an empty prefix. The action handler stops on that caption,
// so the empty prefix never reaches a command.
const ActionCommand kNone{kNoOperation, ""};

}  // namespace

// Returns the very text kNone carries, so the action handler's caption comparison matches the
// table's cells.
const Text& NoOperationCaption() { return kNoOperation; }

// A function-local static, built on the first call and shared afterwards. Each prefix ends in a
// space, so a command reads "player.addspell " + code + " " + quantity. Rows with fewer than three
// real actions fill the rest with kNone.
const std::array<CategoryRow, kCategoryCount>& CategoryTable() {
  // One category per row: button name, caption, catalogue, handler, then the
  // three action buttons' captions and command prefixes.
  // clang-format off
  static const std::array<CategoryRow, kCategoryCount> table{{
      {Gbk("法术按钮"), Gbk("法术"), "SPEL", OnSpellsButton,
       {{{kAdd, "player.addspell "}, {kEquip, "player.equipspell "}, {kRemove, "player.removespell "}}}},
      {Gbk("装备按钮"), Gbk("装备"), "ARMO", OnEquipmentButton,
       {{{kAdd, "player.additem "}, {kEquip, "player.equipitem "}, {kRemove, "player.removeitem "}}}},
      {Gbk("书籍按钮"), Gbk("书籍"), "BOOK", OnBooksButton,
       {{{kAdd, "player.additem "}, {kRemove, "player.removeitem "}, kNone}}},
      {Gbk("配料按钮"), Gbk("配料"), "INGR", OnIngredientsButton,
       {{{kAdd, "player.additem "}, {kRemove, "player.removeitem "}, kNone}}},
      {Gbk("杂物按钮"), Gbk("杂物"), "MISC", OnMiscButton,
       {{{kAdd, "player.additem "}, {kRemove, "player.removeitem "}, kNone}}},
      {Gbk("武器按钮"), Gbk("武器"), "WEAP", OnWeaponsButton,
       {{{kAdd, "player.additem "}, {kEquip, "player.equipitem "}, {kRemove, "player.removeitem "}}}},
      {Gbk("弹药按钮"), Gbk("弹药"), "AMMO", OnAmmoButton,
       {{{kAdd, "player.additem "}, {kEquip, "player.equipitem "}, {kRemove, "player.removeitem "}}}},
      {Gbk("NPC按钮"), "NPC", "NPC_", OnNpcButton,
       {{{kAdd, "player.placeatme "}, kNone, kNone}}},
      {Gbk("钥匙按钮"), Gbk("钥匙"), "KEYM", OnKeysButton,
       {{{kAdd, "player.additem "}, {kRemove, "player.removeitem "}, kNone}}},
      {Gbk("合成按钮"), Gbk("合成"), "ALCH", OnCraftingButton,
       {{{kAdd, "player.additem "}, {kRemove, "player.removeitem "}, kNone}}},
      {Gbk("零件按钮"), Gbk("零件"), "ARMA", OnPartsButton,
       {{kNone, kNone, kNone}}},
      {Gbk("音乐按钮"), Gbk("音乐"), "MUSC", OnMusicButton,
       {{{kAdd, "player.addmusic "}, {kRemove, "player.removemusic "}, kNone}}},
      {Gbk("音轨按钮"), Gbk("音轨"), "MUST", OnTracksButton,
       {{kNone, kNone, kNone}}},
  }};
  // clang-format on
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

// The index is the row's position in the table, matching the buttons from left to right. Rows 10
// and 12 leave all three action buttons doing nothing.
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

// OnSearchBox reloads nothing while this is empty; otherwise it reloads this code with the search
// text as the filter.
Text currentCategory;
