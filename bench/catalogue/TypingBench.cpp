#include "bench/catalogue/TypingBench.h"

#include "bench/catalogue/BenchCatalogue.h"
#include "bench/catalogue/EngineBarePass.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/CategoryTable.h"
#include "form/MainForm.h"
#include "tests/support/QueuedInput.h"
#include "tools/dbwriter/CatalogueTable.h"

#include <benchmark/benchmark.h>
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEventLoop>
#include <QInputDevice>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

namespace benchcat {
namespace {

using Clock = std::chrono::steady_clock;

const Text kLargeCategory = "AMMO";
constexpr int kLargeRecords = 100'000;

// A word that keeps about a fifth of the generated rows, each of its
// prefixes some more.
const QString kTyped = "Laser";
// A quick typist and an unhurried one.
constexpr std::chrono::milliseconds kPaces[] = {std::chrono::milliseconds(50), std::chrono::milliseconds(150)};
// Far beyond any sound run: the final list never came.
constexpr std::chrono::minutes kNoFinalList{2};

// Hands the window system the keys of typed, one every pace, from a thread
// of its own while the GUI thread goes on with its work.
class Typist {
 public:
  Typist(QWindow* window, const QString& typed, std::chrono::milliseconds pace)
      : thread_([this, window, typed, pace] {
          first_ = Clock::now();
          for (qsizetype key = 0; key < typed.size(); ++key) {
            std::this_thread::sleep_until(first_ + pace * key);
            last_ = Clock::now();
            QueueKeystrokes(window, typed.mid(key, 1));
          }
        }) {}
  ~Typist() { finish(); }
  Typist(const Typist&) = delete;
  Typist& operator=(const Typist&) = delete;

  void finish() {
    if (thread_.joinable()) thread_.join();
  }
  // Both read after finish().
  Clock::time_point firstKey() const { return first_; }
  Clock::time_point lastKey() const { return last_; }

 private:
  Clock::time_point first_;
  Clock::time_point last_;
  std::thread thread_;
};

double Seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

// Every load empties the list first (a reset of its model), and so does a
// load given up; a load run to its end shows its rows (one insertion), here
// always some, since every prefix of the word keeps rows.
struct ListActivity {
  int resets = 0;
  int shown = 0;
  int givenUp() const { return (resets - shown) / 2; }
};

void BenchTyping(benchmark::State& state, const Text& code, std::chrono::milliseconds pace) {
  MainForm& form = MainWindow();
  currentCategory = code;
  form.window->activateWindow();
  form.searchBox->line()->setFocus();
  QAbstractItemModel* rows = form.objectList->view()->model();
  const Text typed = kTyped.toStdString();
  // The keyboard device is made on first use; here, not on the typist's thread.
  QInputDevice::primaryKeyboard();

  ListActivity activity;
  int loadsAfterFinalList = 0;
  double fromFirstKey = 0.0;
  for (auto _ : state) {
    form.searchBox->setContent(Text());  // raises no change event
    QCoreApplication::processEvents();

    QEventLoop loop;
    Clock::time_point finalList{};
    const auto resets = QObject::connect(rows, &QAbstractItemModel::modelReset, [&] { ++activity.resets; });
    const auto shown = QObject::connect(rows, &QAbstractItemModel::rowsInserted, [&] {
      ++activity.shown;
      // A load cannot see keys that arrive after it began, so the load that
      // shows rows while the box holds the whole word is the final one.
      if (form.searchBox->content() == typed && finalList == Clock::time_point{}) {
        finalList = Clock::now();
        loop.quit();
      }
    });
    QTimer::singleShot(kNoFinalList, &loop, &QEventLoop::quit);
    Typist typist(form.window->windowHandle(), kTyped, pace);
    loop.exec();
    typist.finish();

    // Whatever is still pending runs now; a load among it would come after
    // the final list.
    const int resetsAtFinalList = activity.resets;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (activity.resets != resetsAtFinalList) ++loadsAfterFinalList;
    QObject::disconnect(resets);
    QObject::disconnect(shown);

    if (finalList == Clock::time_point{}) {
      state.SkipWithError("the final list never came");
      return;
    }
    state.SetIterationTime(Seconds(finalList - typist.lastKey()));
    fromFirstKey += Seconds(finalList - typist.firstKey());
  }
  state.counters["loads_to_the_end"] = benchmark::Counter(activity.shown, benchmark::Counter::kAvgIterations);
  state.counters["loads_given_up"] = benchmark::Counter(activity.givenUp(), benchmark::Counter::kAvgIterations);
  state.counters["loads_after_final"] = benchmark::Counter(loadsAfterFinalList, benchmark::Counter::kAvgIterations);
  state.counters["s_from_first_key"] = benchmark::Counter(fromFirstKey, benchmark::Counter::kAvgIterations);
  state.counters["rows"] = form.objectList->rowCount();
}

void BenchOneLoad(benchmark::State& state, const Text& code) {
  const Text filter = kTyped.toStdString();
  for (auto _ : state) {
    LoadCatalogue(code, filter, true);
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["rows"] = MainWindow().objectList->rowCount();
}

void BenchEnginePass(benchmark::State& state, const Text& code) {
  const Text path = CatalogueFilePath(code);
  for (auto _ : state) benchmark::DoNotOptimize(ReadEveryRecord(path, code, CataloguePassword().value()));
}

}  // namespace

bool WriteTypingBenchCatalogue() {
  return WriteCatalogue(MakeWeaponRows(kLargeRecords), CatalogueFilePath(kLargeCategory), CataloguePassword().value());
}

void RemoveTypingBenchCatalogue() {
  std::error_code ignored;
  std::filesystem::remove(std::filesystem::path(CatalogueFilePath(kLargeCategory)), ignored);
}

TypingPlan RegisterTypingBenchmarks(const std::string& size, const Text& code, int records) {
  const std::string prefix = "Typing" + size + "/";
  TypingPlan plan{prefix + "engine_pass", prefix + "one_load", {}};
  // A load takes seconds at 100,000 records: a few iterations say enough.
  const int iterations = records >= kLargeRecords ? 3 : 10;

  benchmark::RegisterBenchmark(plan.enginePass.c_str(), BenchEnginePass, code)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(iterations);
  benchmark::RegisterBenchmark(plan.oneLoad.c_str(), BenchOneLoad, code)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(iterations);
  for (const std::chrono::milliseconds pace : kPaces) {
    plan.typing.push_back(prefix + "keys_every_" + std::to_string(pace.count()) + "ms");
    benchmark::RegisterBenchmark(plan.typing.back().c_str(), BenchTyping, code, pace)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(iterations);
  }
  return plan;
}

TypingPlan RegisterLargeTypingBenchmarks() { return RegisterTypingBenchmarks("100k", kLargeCategory, kLargeRecords); }

void PrintTypingFigures(const RatioSummary& summary, const TypingPlan& plan) {
  const std::optional<double> pass = summary.Nanoseconds(plan.enginePass);
  const std::optional<double> load = summary.Nanoseconds(plan.oneLoad);
  if (!pass || !load) return;
  std::printf("\n%-36s %8.0f ms\n", plan.enginePass.c_str(), *pass / 1e6);
  std::printf("%-36s %8.0f ms   %5.2fx the engine pass\n", plan.oneLoad.c_str(), *load / 1e6, *load / *pass);
  for (const std::string& typing : plan.typing) {
    const std::optional<double> time = summary.Nanoseconds(typing);
    if (!time) continue;
    std::printf("%-36s %8.0f ms   %5.2fx one load, %5.2fx the engine pass (last key to the final list)\n",
                typing.c_str(), *time / 1e6, *time / *load, *time / *pass);
  }
}

}  // namespace benchcat
