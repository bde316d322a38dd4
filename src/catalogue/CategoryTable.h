// The thirteen categories: which catalogue file each button lists and what
// the three action buttons send for it.
#pragma once

#include "runtime/Text.h"

#include <array>

// One action button's caption and command prefix. The empty prefix always
// goes with the caption "无操作", on which the button does nothing.
struct ActionCommand {
  Text caption;
  Text prefix;
};

struct CategoryRow {
  Text buttonName;                       // the category button's object name
  Text caption;                          // the category button's caption
  Text code;                             // names the catalogue file, e.g. "SPEL"
  void (*handler)();                     // the button's click handler
  std::array<ActionCommand, 3> actions;  // 操作按钮1, 操作按钮2, 操作按钮3
};

inline constexpr int kCategoryCount = 13;

// The rows in the order of the buttons from left to right.
const std::array<CategoryRow, kCategoryCount>& CategoryTable();

// The caption of a button that does nothing, "无操作".
const Text& NoOperationCaption();

// The category buttons' click handlers. Each lists its category's whole
// catalogue, makes its code the current category and gives the action
// buttons their captions and command prefixes.
void SwitchCategory(const CategoryRow& row);

void OnSpellsButton();
void OnEquipmentButton();
void OnBooksButton();
void OnIngredientsButton();
void OnMiscButton();
void OnWeaponsButton();
void OnAmmoButton();
void OnNpcButton();
void OnKeysButton();
void OnCraftingButton();
void OnPartsButton();
void OnMusicButton();
void OnTracksButton();

// The program's one global variable: the code of the category last switched
// to; empty until the start-up switch to spells.
extern Text currentCategory;
