// The record-database engine's own cost of one catalogue load: the same
// open, count, six field reads and one skip per record, and close that the
// loader makes, with no list and no search.
#pragma once

#include "runtime/Text.h"

namespace benchcat {

// The number of records read, or -1 when the file cannot be opened.
int ReadEveryRecord(const Text& path, const Text& alias, const Text& password);

}  // namespace benchcat
