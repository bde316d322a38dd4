// The object list under pressure, through the real main window: a repaint
// of a list that holds one huge cell, and a burst of keystrokes in the
// search box over a large catalogue.
#pragma once

namespace benchcat {

// Writes the large catalogue the keystroke cases read into the run
// directory's Data/ (the program's window must exist by then), and removes it.
bool WriteListBenchCatalogue();
void RemoveListBenchCatalogue();

void RegisterListBenchmarks();

}  // namespace benchcat
