/*
 * Switches the window to one category. Its catalogue is listed unfiltered, and its code becomes
 * the current category that the search box reloads. The three action buttons then take that row's
 * captions and command prefixes, where the action handlers read them back. Each category button
 * passes its row of the category table by index.
 */
#include "catalogue/CategorySwitch.h"

#include "app/MainForm.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/CategoryTable.h"
#include "catalogue/CurrentCategory.h"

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

// Row 0 is also the category listed at start-up, through the main window's created event.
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
