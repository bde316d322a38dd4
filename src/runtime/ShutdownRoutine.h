// The one slot for the routine that runs at the orderly end of the program.
#pragma once

using ShutdownRoutine = void (*)();

void RegisterShutdownRoutine(ShutdownRoutine routine);
// Runs the registered routine once and empties the slot.
void RunShutdownRoutine();
// Empties the slot without running the routine (the fatal error report).
void ClearShutdownRoutine();
