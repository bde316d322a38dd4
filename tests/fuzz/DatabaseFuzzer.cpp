// libFuzzer target: arbitrary bytes as a database file and its memo file,
// opened for reading only and for reading and writing, with and without a
// password; the records walked and their fields read (Walk), plus the
// positions before the first and after the last record.
//
// The files are read through the engine's own path (CreateFileA, ReadFile),
// so they live at fixed names on a memory-backed file system and are held
// open here: an input costs one write per file it holds, no create, remove or
// disk journal.
#include "FuzzInput.h"
#include "database/Database.h"
#include "database/DatabaseFormat.h"
#include "database/DatabaseState.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class ScratchFiles {
 public:
  ScratchFiles() {
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    folder_ = base / ("karvenlo-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    withMemo_ = Create(WithMemoPath());
    memo_ = Create(folder_ / "FUZZ.EDT");
    // A database of its own for inputs without memo bytes: its memo file is
    // missing rather than empty, as for a catalogue shipped without one.
    alone_ = Create(AlonePath());
  }
  ~ScratchFiles() {
    for (const int descriptor : {withMemo_, memo_, alone_}) close(descriptor);
    std::filesystem::remove_all(folder_);
  }

  // The database file to open for these files, written with them.
  std::filesystem::path Write(const FuzzFiles& files) {
    if (files.memo.empty()) {
      Overwrite(alone_, files.data, files.DataLength());
      return AlonePath();
    }
    Overwrite(withMemo_, files.data, files.DataLength());
    Overwrite(memo_, WithStampOf(files.data, files.memo), files.memo.size());
    return WithMemoPath();
  }

 private:
  std::filesystem::path WithMemoPath() const { return folder_ / "FUZZ.esm"; }
  std::filesystem::path AlonePath() const { return folder_ / "ALONE.esm"; }

  // The memo file with the database file's write stamp. An open meets a
  // pair of two writes as a rewrite under way and opens again for 2 s before
  // it gives up: one such input would cost the fuzzer seconds of sleep. The
  // stored bytes are copied, which makes the stamps equal with any password
  // (the cipher of a byte depends only on its offset).
  static std::string WithStampOf(const std::string& data, std::string memo) {
    constexpr std::size_t kStampEnd = dbformat::kWriteStampOffset + dbformat::kWriteStampSize;
    if (data.size() >= kStampEnd && memo.size() >= kStampEnd) {
      memo.replace(dbformat::kWriteStampOffset, dbformat::kWriteStampSize, data, dbformat::kWriteStampOffset,
                   dbformat::kWriteStampSize);
    }
    return memo;
  }

  static int Create(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
      std::perror(path.c_str());
      std::abort();
    }
    return descriptor;
  }

  // The engine may have cut or patched the file: the whole content is written
  // again. Cut to the bytes first, so that a longer length is a hole of zeros.
  static void Overwrite(int descriptor, const std::string& bytes, std::uint64_t length) {
    if (ftruncate(descriptor, static_cast<off_t>(bytes.size())) != 0 ||
        pwrite(descriptor, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
        (length > bytes.size() && ftruncate(descriptor, static_cast<off_t>(length)) != 0)) {
      std::perror("writing a fuzz file");
      std::abort();
    }
  }

  std::filesystem::path folder_;
  int withMemo_ = -1;
  int memo_ = -1;
  int alone_ = -1;
};

// A walk reads every field of the first records and of the last one, within
// these bounds: a sparse file of millions of records, or of a field megabytes
// wide, says no more in its thousandth record than in its tenth, and reading
// them all would make one input cost seconds.
constexpr std::int64_t kMostFieldReads = 64;
constexpr std::int64_t kMostFieldBytes = 256 << 10;

void ReadEveryField() {
  const int fields = static_cast<int>(CurrentDatabase()->fields.size());
  for (int field = 1; field <= fields; ++field) ReadField(field);
}

// How many records from the first are read whole, at least one.
std::int64_t RecordsWithinBounds() {
  const auto& fields = CurrentDatabase()->fields;
  std::int64_t recordBytes = 1;
  for (const auto& field : fields) recordBytes += dbformat::StoredSize(field.type, field.width);
  const std::int64_t fieldCount = std::max<std::int64_t>(1, static_cast<std::int64_t>(fields.size()));
  return std::max<std::int64_t>(1, std::min(kMostFieldReads / fieldCount, kMostFieldBytes / recordBytes));
}

void Walk() {
  const int count = CountRecords();
  const auto first = static_cast<int>(std::min<std::int64_t>(count, RecordsWithinBounds()));
  for (int record = 0; record < first; ++record) {
    ReadEveryField();
    SkipRecords();
  }
  if (first < count) {
    SkipRecords(count - 1 - first);
    ReadEveryField();  // the last record
    SkipRecords();
  }
  ReadEveryField();  // after the last record
  SkipRecords(-count - 1);
  ReadEveryField();  // before the first
  SkipRecords(1);
  ReadEveryField();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static ScratchFiles scratch;
  const std::string data = scratch.Write(SplitFuzzInput(bytes, size)).string();
  // Written once for all four opens: the read-only opens write nothing, and
  // of the two others only the one whose password suits the file's kind
  // (plain or enciphered) gets past the header to the repairs that write.
  for (const bool readOnly : {true, false}) {
    // Read and write as the program opens its catalogues, with the engine's
    // locks; read-only without locks (sharing 4), the other way through the
    // engine and half the system calls.
    const int sharing = readOnly ? 4 : 1;
    for (const char* password : {"", kFuzzPassword}) {
      if (OpenDatabase(data, "FUZZ", readOnly, sharing, password)) {
        Walk();
        CloseDatabase("FUZZ");
      }
    }
  }
  return 0;
}
