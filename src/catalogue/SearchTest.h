// Whether a catalogue record stays in the list for a search text.
#pragma once

#include "runtime/Text.h"

// The filter is looked for, as typed, in EDID, then Name, then in their
// traditional-to-simplified converted copies; the first find keeps the
// record. A converted copy is made only when the tests before it failed.
bool PassesSearchTest(const Text& edid, const Text& name, const Text& filter);
