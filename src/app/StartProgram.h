// The program's start routine and its shutdown routine.
#pragma once

// Prepares the platform, registers the shutdown routine, loads the main
// window and runs the message loop until the main window is gone. Returns 0;
// 1 when the catalogue password setting is refused, which a message box says
// before any window is shown.
int StartProgram();

// The shutdown routine: releases the current category.
void ReleaseCurrentCategory();

// The runtime's screen hooks on the kit: message boxes, event dispatch and
// the main window's handle.
void InstallScreenHooksOfTheKit();
