/*
 * Reads a whole catalogue through the record-database engine alone: opens the file, reads every
 * catalogue field of each record, skips to the next, and closes it under the alias. The count it
 * returns is the engine's record count, not a tally of records read.
 */
#include "bench/catalogue/EngineBarePass.h"

#include "bench/catalogue/BenchCatalogue.h"
#include "catalogue/CatalogueFile.h"
#include "database/Database.h"

#include <benchmark/benchmark.h>

namespace benchcat {

int ReadEveryRecord(const Text& path, const Text& alias, const Text& password) {
  if (!OpenDatabase(path, alias, false, 1, password)) return -1;
  const int count = CountRecords();
  for (int i = 1; i <= count; ++i) {
    for (const Text& name : CatalogueFieldNames()) {
      FieldValue value = ReadField(name);
      benchmark::DoNotOptimize(value);
    }
    SkipRecords();
  }
  CloseDatabase(alias);
  return count;
}

}  // namespace benchcat
