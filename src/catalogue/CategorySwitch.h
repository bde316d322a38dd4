// The category buttons' click handlers. Each lists its category's whole
// catalogue, makes its code the current category and gives the action
// buttons their captions and command prefixes.
#pragma once

struct CategoryRow;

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
