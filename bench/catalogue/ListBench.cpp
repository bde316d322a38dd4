/*
 * Times the object list of the real main window in two ways. The repaint cases fill it with eight
 * generated rows, optionally replacing one name with a 20 MB text, and time viewport repaints
 * only. The keystroke cases point the current category at a 100,000-record MISC catalogue, queue
 * keys through the window, and use LoadCounter to count the model resets, one per load the burst
 * started. WriteListBenchCatalogue must run before these cases and RemoveListBenchCatalogue after
 * them.
 */
#include "bench/catalogue/ListBench.h"

#include "bench/catalogue/BenchCatalogue.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/CategoryTable.h"
#include "form/MainForm.h"
#include "runtime/Text.h"
#include "tests/support/QueuedInput.h"
#include "tools/dbwriter/CatalogueTable.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>

#include <filesystem>
#include <string>

namespace benchcat {
namespace {

// A category of its own, so the loading cases' catalogues stay as they are.
const Text kLargeCategory = "MISC";
constexpr int kLargeRecords = 100'000;

constexpr int kRepaintRows = 8;
// 20u << 20 is 20,971,520 bytes. Each GBK character is two bytes and the total is even, so the
// loop below stops exactly at this size, at about 10.5 million characters.
constexpr std::size_t kHugeCellBytes = 20u << 20;

// Every load of the list begins by emptying it: one reset of its model.
class LoadCounter {
 public:
  // Counts every modelReset on the list's model from construction onward.
  LoadCounter() {
    connection_ = QObject::connect(MainWindow().objectList->view()->model(), &QAbstractItemModel::modelReset,
                                   [this] { ++loads_; });
  }
  // Disconnecting here stops the lambda, which captures this, from firing after the counter is
  // gone.
  ~LoadCounter() { QObject::disconnect(connection_); }
  LoadCounter(const LoadCounter&) = delete;
  LoadCounter& operator=(const LoadCounter&) = delete;

  int loads() const { return loads_; }

 private:
  QMetaObject::Connection connection_;
  int loads_ = 0;
};

// Rows as a load leaves them; with hugeCell, the first row's name is 20 MB
// of double-byte text.
void FillList(bool hugeCell) {
  exui::SuperlistboxEx* list = MainWindow().objectList;
  exui_shanchuquanbu_SuperlistboxEx(list);
  const std::vector<CatalogueRecord> rows = MakeWeaponRows(kRepaintRows);
  for (const CatalogueRecord& record : rows) {
    const int row = exui_charuxiangmu_SuperlistboxEx(list, -1, false);
    for (int field = 0; field < kCatalogueFieldCount; ++field) {
      exui_zhibiaoti_SuperlistboxEx(list, row, field + 1, record[static_cast<std::size_t>(field)], false);
    }
  }
  if (hugeCell) {
    const Text zhong = Utf8ToGbk("中");
    Text huge;
    huge.reserve(kHugeCellBytes);
    while (huge.size() < kHugeCellBytes) huge += zhong;
    // Column 5 holds field index 4, the name, matching field + 1 in the loop above.
    exui_zhibiaoti_SuperlistboxEx(list, 1, 5, huge, false);
  }
  // Processing events after the refresh drains the scheduled paint, so timed repaints start from a
  // quiet window.
  exui_shuaxin_SuperlistboxEx(list, 0);
  QCoreApplication::processEvents();
}

void BenchRepaint(benchmark::State& state, bool hugeCell) {
  FillList(hugeCell);
  QWidget* cells = MainWindow().objectList->view()->viewport();
  // repaint() paints at once, so each iteration times one full paint of the visible cells.
  for (auto _ : state) cells->repaint();
}

void BenchKeystrokes(benchmark::State& state, const QString& typed) {
  MainForm& form = MainWindow();
  // Loads started by the search box read this category, which is the large catalogue.
  currentCategory = kLargeCategory;
  form.window->activateWindow();
  form.searchBox->line()->setFocus();
  LoadCounter counter;
  for (auto _ : state) {
    state.PauseTiming();
    form.searchBox->setContent(Text());  // raises no change event
    state.ResumeTiming();
    QueueKeystrokes(form.window, typed);
    DispatchQueuedInput();
  }
  // With kAvgIterations this becomes loads per burst of keys.
  state.counters["loads"] = benchmark::Counter(counter.loads(), benchmark::Counter::kAvgIterations);
  state.counters["rows"] = form.objectList->rowCount();
  // 1 only when the box ends holding exactly the typed text, so every queued key arrived.
  state.counters["text_ok"] = form.searchBox->content() == typed.toStdString() ? 1 : 0;
}

}  // namespace

bool WriteListBenchCatalogue() {
  return WriteCatalogue(MakeWeaponRows(kLargeRecords), CatalogueFilePath(kLargeCategory), CataloguePassword().value());
}

void RemoveListBenchCatalogue() {
  std::error_code ignored;
  std::filesystem::remove(std::filesystem::path(CatalogueFilePath(kLargeCategory)), ignored);
}

void RegisterListBenchmarks() {
  benchmark::RegisterBenchmark("ListRepaint/ordinary_rows", BenchRepaint, false)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ListRepaint/one_20MB_cell", BenchRepaint, true)->Unit(benchmark::kMillisecond);
  // 100,000 records: one load is long enough that typing outpaces it.
  benchmark::RegisterBenchmark("SearchKeys100k/one_key", BenchKeystrokes, QString("L"))
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(3);
  benchmark::RegisterBenchmark("SearchKeys100k/five_quick_keys", BenchKeystrokes, QString("Laser"))
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(3);
}

}  // namespace benchcat
