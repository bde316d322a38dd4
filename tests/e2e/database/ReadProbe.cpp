// A second process that loads a database file as the catalogue loader does
// (open, count, every named field of every record, skip, close):
//   db_read_probe <path> <password> <field>...
// Prints one line: the open's code, the count, the values read non-empty,
// the reads that failed, the memo blocks walked, the process's peak
// resident memory in KiB, the load's milliseconds, and the milliseconds its
// field locks spent waiting for other readers' locks (out of the open's
// budget).
#include "database/Database.h"
#include "database/DatabaseState.h"
#include "platform/WinFile.h"
#include "platform/WinProcessMemory.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The most memory the process held at once.
long PeakResidentKiB() {
  win::PROCESS_MEMORY_COUNTERS counters{};
  if (!win::GetProcessMemoryInfo(win::GetCurrentProcess(), &counters, sizeof counters)) return -1;
  return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: db_read_probe <path> <password> <field>...\n");
    return 2;
  }
  const std::vector<std::string> fields(argv + 3, argv + argc);
  const win::DWORD start = win::GetTickCount();
  long waited = 0;
  const bool opened = OpenDatabase(argv[1], "PROBE", false, 1, argv[2]);
  const int openCode = DatabaseLastError();
  long count = 0, read = 0, failed = 0;
  long long memoBlocks = 0;
  if (opened) {
    count = CountRecords();
    for (long record = 0; record < count; ++record) {
      for (const std::string& field : fields) {
        const bool empty = ReadField(field).AsText().empty();
        read += empty ? 0 : 1;
        failed += DatabaseLastError() != 0 ? 1 : 0;
      }
      SkipRecords();
    }
    memoBlocks = CurrentDatabase()->memoBlocksWalked;
    waited = kFieldLockWaitBudget - CurrentDatabase()->lockWaitBudget.Left();
    CloseDatabase("PROBE");
  }
  const long milliseconds = static_cast<long>(win::GetTickCount() - start);
  std::printf("open=%d count=%ld read=%ld failed=%ld memoBlocks=%lld peakKiB=%ld ms=%ld waitedMs=%ld\n", openCode, count,
              read, failed, memoBlocks, PeakResidentKiB(), milliseconds, waited);
  return 0;
}
