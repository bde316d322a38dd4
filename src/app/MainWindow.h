// The main window: created from its layout table, shown, and destroyed; and
// the handlers of the window itself, its list and its title-strip buttons.
// (The category, search and action handlers live with what they act on, in
// catalogue/.)
#pragma once

// Creates the window and all its controls from the layout, hidden, each
// control stored into its form member and connected to its handler as it is
// made; delivers the created event (OnMainWindowCreated); then, if the
// window still exists, shows it centred on the primary screen. False when
// it cannot be created.
bool LoadMainWindow();

// Posts the destruction request; the window is destroyed when the request is
// dispatched, after the current event has been handled to its end.
void RequestMainWindowDestruction();

// Frees what is left of the destroyed window once the message loop is over.
void ReleaseMainWindow();

// The created event: the list's six columns, the quantity box's filter, and
// the spells catalogue listed before the window is first shown.
void OnMainWindowCreated();
// A left press on a row of the object list selects it.
void OnListPressed(int row, int column);

void OnCloseButton();
void OnMinimiseButton();
