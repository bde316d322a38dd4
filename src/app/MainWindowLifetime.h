// Creating, showing and destroying the main window.
#pragma once

// Creates the window and all its controls from the layout, hidden; delivers
// the created event (OnMainWindowCreated); then, if the window still exists,
// shows it centred on the primary screen. False when it cannot be created.
bool LoadMainWindow();

// Posts the destruction request; the window is destroyed when the request is
// dispatched, after the current event has been handled to its end.
void RequestMainWindowDestruction();

// Frees what is left of the destroyed window once the message loop is over.
void ReleaseMainWindow();
