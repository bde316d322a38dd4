// Filling the object list from one category's catalogue file.
#pragma once

#include "runtime/Text.h"

// Empties the list, reads every record of <run directory>/Data/<code>.esm and
// appends a row for each kept one (all with the search flag off, those that
// pass the search test with it on), then shows the rows at once. A file that
// cannot be opened is reported and leaves the list empty.
//
// A key pressed meanwhile overtakes the load: it gives up at its next look
// for keys and leaves the list empty, and once the keys have been handled it
// runs again (a search for the search box's text as it then stands), unless
// they began a newer load.
void LoadCatalogue(const Text& code, const Text& filter, bool searchFlag);

// The search box's change event: reloads the current category with the
// box's text as the filter.
void OnSearchBox();

// The catalogue file of a category: <run directory>/Data/<code>.esm.
Text CatalogueFilePath(const Text& code);

// Whether a catalogue record stays in the list for a search text.

// The filter is looked for, as typed, in EDID, then Name, then in their
// traditional-to-simplified converted copies; the first find keeps the
// record. A converted copy is made only when the tests before it failed.
bool PassesSearchTest(const Text& edid, const Text& name, const Text& filter);
