// One catalogue pass (open, count, six text fields and one skip per record,
// close) through the engine, beside the floor: the bare system calls that the
// locking asks for in the same pass (per field: lock the record's first
// byte, read, unlock; per skip: lock, read and unlock the count), without
// cipher or bookkeeping. Prints nanoseconds per record and the ratio.
#include "database/Database.h"
#include "database/DatabaseFormat.h"
#include "database/PageCipher.h"
#include "platform/WinFile.h"
#include "tools/dbwriter/CatalogueTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr const char* kPassword = "plorkstimb";

std::filesystem::path Folder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("karvenlo-bench-" + std::to_string(std::random_device{}()));
  return folder;
}

dbwriter::DatabaseSpec CatalogueSpec(int records) {
  // Every value fits its field's width in the schema, as in real rows.
  std::vector<CatalogueRecord> rows;
  for (int n = 0; n < records; ++n) {
    const std::string id = std::to_string(n);
    rows.push_back({id, "WEAP", "000" + id, "EditorId" + id + std::string(30, 'e'),
                    Gbk("物品 ") + id + std::string(30, 'n'), std::string(20, 'f')});
  }
  return ::CatalogueSpec(rows, kPassword);
}

// The file of a size, written once per run.
const std::string& CatalogueFile(int records) {
  static std::map<int, std::string> files;
  auto& path = files[records];
  if (path.empty()) {
    std::filesystem::create_directories(Folder());
    path = (Folder() / ("CAT" + std::to_string(records) + ".esm")).string();
    if (!dbwriter::WriteDatabase(CatalogueSpec(records), path)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  }
  return path;
}

void SetRecordCounter(benchmark::State& state, int records) {
  state.counters["records"] = records;
  state.SetItemsProcessed(state.iterations() * records);
}

void RunEnginePass(const std::string& path) {
  if (!OpenDatabase(path, "CAT", false, 1, kPassword)) return;
  const int count = CountRecords();
  for (int n = 0; n < count; ++n) {
    for (const CatalogueFieldSpec& field : kCatalogueFields) benchmark::DoNotOptimize(ReadField(field.name));
    SkipRecords();
  }
  CloseDatabase("CAT");
}

// A catalogue loaded again, as every change of the search text does: the
// page keystreams are known from the load before.
void EnginePass(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  const std::string& path = CatalogueFile(records);
  RunEnginePass(path);
  for (auto _ : state) RunEnginePass(path);
  SetRecordCounter(state, records);
}

// The first load of a catalogue in the process: every page keystream made.
void EngineFirstPass(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  const std::string& path = CatalogueFile(records);
  for (auto _ : state) {
    state.PauseTiming();
    PageKeystreams::ForgetAll();
    state.ResumeTiming();
    RunEnginePass(path);
  }
  SetRecordCounter(state, records);
}

// Records 2 GB apart (a damaged record size) in a sparse file, 512 GiB in
// all: the first load walks the password keystream out to the last record
// once (its page words lie 512 MiB into it); a load again starts from the
// checkpoints kept on the way. kept_KiB is what the page keystreams keep
// afterwards: it must not follow the offsets read.
constexpr int kFarApartRecords = 256;
constexpr std::int32_t kFarApartRecordSize = 2147483647;

const std::string& FarApartFile() {
  static std::string path;
  if (path.empty()) {
    std::filesystem::create_directories(Folder());
    path = (Folder() / "FAR.esm").string();
    dbwriter::DatabaseSpec spec = CatalogueSpec(0);
    spec.recordSize = kFarApartRecordSize;
    spec.recordCount = kFarApartRecords;
    if (!dbwriter::WriteDatabase(spec, path)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::filesystem::resize_file(path,
                                 dbwriter::DataStart(spec) + std::int64_t{kFarApartRecords} * kFarApartRecordSize);
  }
  return path;
}

void FarApartPass(benchmark::State& state) {
  const bool first = state.range(0) != 0;
  const std::string& path = FarApartFile();
  RunEnginePass(path);
  for (auto _ : state) {
    if (first) {
      state.PauseTiming();
      PageKeystreams::ForgetAll();
      state.ResumeTiming();
    }
    RunEnginePass(path);
  }
  state.counters["kept_KiB"] = static_cast<double>(PageKeystreams::KeptBytes()) / 1024;
  SetRecordCounter(state, kFarApartRecords);
}

// The floor's "lock, read, unlock" at one position.
void LockedRead(win::HANDLE file, std::int64_t lockAt, std::int64_t readAt, char* buffer, win::DWORD size) {
  win::LockFile(file, static_cast<win::DWORD>(lockAt), 0, 1, 0);
  win::SetFilePointer(file, static_cast<win::LONG>(readAt), nullptr, FILE_BEGIN);  // no system call
  win::DWORD got = 0;
  win::ReadFile(file, buffer, size, &got, nullptr);
  win::UnlockFile(file, static_cast<win::DWORD>(lockAt), 0, 1, 0);
}

void SystemCallFloor(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  const dbwriter::DatabaseSpec shape = CatalogueSpec(0);
  const std::int64_t dataStart = dbwriter::DataStart(shape);
  const std::int32_t recordSize = dbwriter::RecordSizeOf(shape);
  const std::string& path = CatalogueFile(records);
  char buffer[256];
  for (auto _ : state) {
    win::HANDLE file = win::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
    LockedRead(file, dbformat::kRecordCountOffset, dbformat::kRecordCountOffset, buffer, 8);
    for (int n = 0; n < records; ++n) {
      const std::int64_t recordStart = dataStart + std::int64_t{n} * recordSize;
      std::int64_t fieldOffset = 4;
      for (const CatalogueFieldSpec& field : kCatalogueFields) {
        LockedRead(file, recordStart, recordStart + fieldOffset, buffer, static_cast<win::DWORD>(field.width));
        fieldOffset += field.width;
      }
      LockedRead(file, dbformat::kRecordCountOffset, dbformat::kRecordCountOffset, buffer, 8);
    }
    benchmark::DoNotOptimize(buffer);
    win::CloseHandle(file);
  }
  SetRecordCounter(state, records);
}

BENCHMARK(EnginePass)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EngineFirstPass)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FarApartPass)->ArgName("first")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SystemCallFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps nanoseconds per record of each run for the closing summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.counters.count("kept_KiB") != 0) continue;
      const double records = run.counters.at("records").value;
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      passes_[run.run_name.function_name][static_cast<int>(records)] = seconds * 1e9 / records;
    }
  }
  void PrintSummary() {
    std::printf("\n%-16s %10s %12s %12s %8s\n", "pass", "records", "ns/record", "floor", "ratio");
    for (const char* pass : {"EnginePass", "EngineFirstPass"}) {
      for (const auto& [records, engine] : passes_[pass]) {
        const double floor = passes_["SystemCallFloor"][records];
        std::printf("%-16s %10d %12.0f %12.0f %8.3f\n", pass, records, engine, floor, engine / floor);
      }
    }
  }

 private:
  std::map<std::string, std::map<int, double>> passes_;  // ns per record by pass and size
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  CloseAllDatabases();
  std::filesystem::remove_all(Folder());
  return 0;
}
