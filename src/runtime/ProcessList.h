// The runtime's process list: one entry per running process, in the order
// of the system's process snapshot.
#pragma once

#include "platform/WinTypes.h"
#include "runtime/Text.h"

#include <functional>
#include <vector>

struct ProcessEntry {
  win::DWORD processId = 0;
  Text exeFile;  // the executable's file name without its folder; may be empty
  win::DWORD moduleId = 0;
  win::DWORD parentProcessId = 0;
  win::LONG basePriority = 0;
  win::DWORD threadCount = 0;
};

using ProcessList = std::vector<ProcessEntry>;

// Walks a fresh process snapshot and closes it before returning; the empty
// list when the snapshot cannot be taken.
ProcessList TakeProcessList();

// Tests replace where the list comes from with a made-up one; an empty
// source restores the snapshot. Returns the source installed before.
using ProcessListSource = std::function<ProcessList()>;
ProcessListSource InstallProcessListSource(ProcessListSource source);
