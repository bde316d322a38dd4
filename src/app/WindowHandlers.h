// Handlers of the main window itself and of its title-strip buttons.
#pragma once

// The created event: the list's six columns, the quantity box's filter, and
// the spells catalogue listed before the window is first shown.
void OnMainWindowCreated();
// A left press on a row of the object list selects it.
void OnListPressed(int row, int column);

void OnCloseButton();
void OnMinimiseButton();
