// libFuzzer target: arbitrary bytes as a database file and its memo file,
// opened for reading only and for reading and writing, with and without a
// password; every record walked and every field read, plus the positions
// before the first and after the last record.
#include "FuzzInput.h"
#include "database/Database.h"
#include "database/OpenedDatabase.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("karvenlo-fuzz-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path);
    std::atexit([] { std::filesystem::remove_all(Scratch()); });
    return path;
  }();
  return folder;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ReadEveryField() {
  const int fields = static_cast<int>(CurrentDatabase()->fields.size());
  for (int field = 1; field <= fields; ++field) ReadField(field);
}

void Walk() {
  const int count = CountRecords();
  for (int record = 0; record < count; ++record) {
    ReadEveryField();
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
  const FuzzFiles files = SplitFuzzInput(bytes, size);
  const std::filesystem::path data = Scratch() / "FUZZ.esm";
  const std::filesystem::path memo = Scratch() / "FUZZ.EDT";
  for (const bool readOnly : {true, false}) {
    for (const char* password : {"", kFuzzPassword}) {
      // Written anew each time: an open for writing may repair and cut.
      WriteFile(data, files.data);
      if (files.memo.empty()) {
        std::filesystem::remove(memo);
      } else {
        WriteFile(memo, files.memo);
      }
      if (OpenDatabase(data.string(), "FUZZ", readOnly, 1, password)) {
        Walk();
        CloseDatabase("FUZZ");
      }
    }
  }
  return 0;
}
