// catalogue_bench: what one catalogue load costs through the real
// main window, set against the record-database engine's bare pass over the
// same file and against SQLite scanning the same rows; and what typing
// while a load runs costs. Run by hand, e.g.
//   catalogue_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
// It writes Data/WEAP.esm, Data/SPEL.esm, Data/MISC.esm and Data/AMMO.esm beside itself (its run directory)
// and removes them at the end.
#include "app/MainWindow.h"
#include "bench/catalogue/BenchCatalogue.h"
#include "bench/catalogue/EngineBarePass.h"
#include "bench/catalogue/ListBench.h"
#include "bench/catalogue/RatioSummary.h"
#include "bench/catalogue/SqliteScan.h"
#include "bench/catalogue/TypingBench.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueLoader.h"
#include "form/MainForm.h"
#include "runtime/RunDirectory.h"
#include "runtime/Text.h"
#include "tools/dbwriter/CatalogueTable.h"

#include <benchmark/benchmark.h>
#include <QApplication>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Per-record figures divide by this count. At 10,000 rows the legendary and power fist filters
// keep 100 rows each.
constexpr int kRecords = 10'000;
const Text kWeapons = "WEAP";
const Text kSpells = "SPEL";  // listed by the window's start-up; left empty here
// PrintRatios calls a load's target met when load time divided by bare-pass time is at most this.
constexpr double kLoadTarget = 1.15;

// These names are both registered and looked up in the summary, so the two uses must stay the same
// string.
const std::string kBarePass = "Engine/bare_pass";
const std::string kSqliteScan = "SQLite/instr_scan_1pct";

struct LoadCase {
  std::string name;
  Text filter;
  bool searchFlag;
  int expectedRows;
};

std::vector<LoadCase> LoadCases() {
  return {
      {"LoadCatalogue/search_1pct", benchcat::FilterKeepingOnePercent(), true, benchcat::LegendaryRowCount(kRecords)},
      {"LoadCatalogue/search_none", benchcat::FilterKeepingNone(), true, 0},
      {"LoadCatalogue/search_converted_only", benchcat::FilterMatchingOnlyConverted(), true,
       benchcat::PowerFistRowCount(kRecords)},
      {"LoadCatalogue/all_rows", Text(), false, kRecords},
  };
}

// An iteration-invariant rate is records times iterations over time; inverting it gives seconds
// per record. A 10 ms load gives 1 µs per record.
void SetPerRecord(benchmark::State& state) {
  state.counters["per_record"] =
      benchmark::Counter(kRecords, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BenchLoad(benchmark::State& state, const LoadCase& load) {
  for (auto _ : state) {
    LoadCatalogue(kWeapons, load.filter, load.searchFlag);
    // The refresh only schedules the paint of the new rows; it is drained
    // here, untimed, so every load starts from the same quiet window.
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  // Read after the loop, this is the row count the last load left in the list.
  state.counters["rows"] = MainWindow().objectList->rowCount();
  SetPerRecord(state);
}

void BenchBarePass(benchmark::State& state) {
  const Text path = CatalogueFilePath(kWeapons);
  for (auto _ : state) benchmark::DoNotOptimize(benchcat::ReadEveryRecord(path, kWeapons, CataloguePassword().value()));
  SetPerRecord(state);
}

void BenchSqlite(benchmark::State& state, benchcat::SqliteCatalogue& sqlite, const std::string& utf8Filter) {
  int kept = 0;
  // kept is assigned inside DoNotOptimize so the scan cannot be dropped; the count from the last
  // scan is reported.
  for (auto _ : state) benchmark::DoNotOptimize(kept = sqlite.Scan(utf8Filter));
  state.counters["rows"] = kept;
  SetPerRecord(state);
}

bool WriteRunDirectoryCatalogues(const std::vector<CatalogueRecord>& rows) {
  // Every catalogue lives in the weapons file's parent directory, so creating it once covers them
  // all.
  std::filesystem::create_directories(std::filesystem::path(CatalogueFilePath(kWeapons)).parent_path());
  return WriteCatalogue(rows, CatalogueFilePath(kWeapons), CataloguePassword().value()) &&
         WriteCatalogue({}, CatalogueFilePath(kSpells), CataloguePassword().value()) &&
         benchcat::WriteListBenchCatalogue() && benchcat::WriteTypingBenchCatalogue();
}

void RemoveRunDirectoryCatalogues() {
  std::error_code ignored;
  const std::filesystem::path weapons(CatalogueFilePath(kWeapons));
  std::filesystem::remove(weapons, ignored);
  std::filesystem::remove(std::filesystem::path(CatalogueFilePath(kSpells)), ignored);
  benchcat::RemoveListBenchCatalogue();
  benchcat::RemoveTypingBenchCatalogue();
  // Removing a directory that is not empty fails, and the ignored error leaves it in place.
  std::filesystem::remove(weapons.parent_path(), ignored);  // only if nothing else is left in it
}

// The figures mean something only if each filter keeps what it is meant to:
// checked once through the loader itself, and the converted-only filter
// checked against the stored texts.
bool FiltersKeepWhatTheySay(const std::vector<LoadCase>& loads, const std::vector<CatalogueRecord>& rows) {
  // Each load case runs once through LoadCatalogue and its listed rows are compared. Then every
  // stored editor id and name is searched for the converted-only filter, stopping at the first
  // hit. Last, the bare pass must read every record. Every failure is printed before the result is
  // returned.
  bool good = true;
  for (const LoadCase& load : loads) {
    LoadCatalogue(kWeapons, load.filter, load.searchFlag);
    const int listed = MainWindow().objectList->rowCount();
    if (listed != load.expectedRows) {
      std::fprintf(stderr, "%s lists %d rows, expected %d\n", load.name.c_str(), listed, load.expectedRows);
      good = false;
    }
  }
  const Text convertedOnly = benchcat::FilterMatchingOnlyConverted();
  for (const CatalogueRecord& row : rows) {
    if (FindText(row[3], convertedOnly) != -1 || FindText(row[4], convertedOnly) != -1) {
      std::fprintf(stderr, "the converted-only filter matches a stored text in row %s\n", row[0].c_str());
      good = false;
      break;
    }
  }
  if (benchcat::ReadEveryRecord(CatalogueFilePath(kWeapons), kWeapons, CataloguePassword().value()) != kRecords) {
    std::fprintf(stderr, "the bare pass does not read %d records\n", kRecords);
    good = false;
  }
  return good;
}

int RunBenchmarks(const std::vector<CatalogueRecord>& rows) {
  const std::vector<LoadCase> loads = LoadCases();
  // When a check fails, nothing is registered or timed.
  if (!FiltersKeepWhatTheySay(loads, rows)) return 1;

  benchcat::SqliteCatalogue sqlite(rows);
  // The SQLite table holds UTF-8, so the GBK filter is converted back before it is bound.
  const std::string sqliteFilter = GbkToUtf8(benchcat::FilterKeepingOnePercent());

  // The loads list starts empty and is filled as each load case is registered; the bare pass is
  // the base and the SQLite scan is the comparison.
  benchcat::RatioPlan plan{{}, kBarePass, kLoadTarget, kSqliteScan, kRecords};
  for (const LoadCase& load : loads) {
    benchmark::RegisterBenchmark(load.name.c_str(), BenchLoad, load)->Unit(benchmark::kMillisecond)->UseRealTime();
    plan.loads.push_back(load.name);
  }
  benchmark::RegisterBenchmark(kBarePass.c_str(), BenchBarePass)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark(kSqliteScan.c_str(), BenchSqlite, std::ref(sqlite), sqliteFilter)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchcat::RegisterListBenchmarks();
  // One typing plan covers the 10,000-row weapons file and one the 100,000-row catalogue; both are
  // printed after the run.
  const std::vector<benchcat::TypingPlan> typing{benchcat::RegisterTypingBenchmarks("10k", kWeapons, kRecords),
                                                 benchcat::RegisterLargeTypingBenchmarks()};

  benchcat::RatioSummary summary;
  // The summary is the display reporter, so it collects each time while printing, and the ratios
  // are printed only once every benchmark has finished.
  benchmark::RunSpecifiedBenchmarks(&summary);
  benchcat::PrintRatios(summary, plan);
  for (const benchcat::TypingPlan& plan : typing) benchcat::PrintTypingFigures(summary, plan);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The platform is read when QApplication is constructed, so these defaults must be set before
  // it; the offscreen default lets the run work without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) qputenv("QT_QPA_FONTDIR", "/usr/share/fonts");
  QApplication app(argc, argv);
  // QApplication removes the Qt arguments it recognises first; Initialize then removes benchmark
  // flags, and anything left over ends the run.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // Fixed before any catalogue is written, since the catalogue paths lie under the run directory.
  FixRunDirectory();
  const std::vector<CatalogueRecord> rows = benchcat::MakeWeaponRows(kRecords);
  if (!WriteRunDirectoryCatalogues(rows)) {
    std::fprintf(stderr, "cannot write the catalogues under %s\n", RunDirectory().c_str());
    return 1;
  }

  // Starting at 1 means a failed window or a thrown exception both end with status 1.
  int status = 1;
  if (!LoadMainWindow()) {
    std::fprintf(stderr, "cannot create the main window\n");
  } else {
    try {
      status = RunBenchmarks(rows);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
    }
  }
  // Reached on every path once the catalogues exist, so the window is released and the files are
  // removed.
  ReleaseMainWindow();
  RemoveRunDirectoryCatalogues();
  benchmark::Shutdown();
  return status;
}
