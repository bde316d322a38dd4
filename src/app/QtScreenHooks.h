// The runtime's screen hooks on Qt: message boxes, event dispatch and the
// main window's handle.
#pragma once

void InstallQtScreenHooks();

// Dispatches every pending event of the user-interface thread.
void DispatchPendingEvents();
