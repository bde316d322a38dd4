/*
 * Every call reads the process list through one replaceable source, which by default walks a fresh
 * Toolhelp process snapshot. Tests can install a made-up list and later restore the snapshot
 * reader.
 */
#include "runtime/ProcessList.h"

#include "platform/WinFile.h"
#include "platform/WinProcess.h"

#include <utility>

namespace {

ProcessList ReadProcessSnapshot() {
  ProcessList list;
  const win::HANDLE snapshot = win::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  // A snapshot that cannot be taken yields the empty list, not an error.
  if (snapshot == INVALID_HANDLE_VALUE) return list;
  win::PROCESSENTRY32 entry{};
  // Process32First requires dwSize to hold the structure's size before the walk starts.
  entry.dwSize = sizeof entry;
  for (win::BOOL more = win::Process32First(snapshot, &entry); more; more = win::Process32Next(snapshot, &entry)) {
    list.push_back({entry.th32ProcessID, entry.szExeFile, entry.th32ModuleID, entry.th32ParentProcessID,
                    entry.pcPriClassBase, entry.cntThreads});
  }
  win::CloseHandle(snapshot);
  return list;
}

ProcessListSource& InstalledSource() {
  // A function-local static, so the default source is in place on first use, whatever order other
  // statics start in.
  static ProcessListSource source = ReadProcessSnapshot;
  return source;
}

}  // namespace

ProcessList TakeProcessList() { return InstalledSource()(); }

ProcessListSource InstallProcessListSource(ProcessListSource source) {
  // Calling an empty std::function would throw, so an empty source is replaced by the snapshot
  // reader.
  if (!source) source = ReadProcessSnapshot;
  return std::exchange(InstalledSource(), std::move(source));
}
