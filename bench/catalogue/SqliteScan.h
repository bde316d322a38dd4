// The same rows in an in-memory SQLite table, scanned the way a general
// database would answer the search: one SELECT with instr() on EDID and
// Name. A point of comparison for the engine, not part of the program.
#pragma once

#include "bench/catalogue/BenchCatalogue.h"

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace benchcat {

class SqliteCatalogue {
 public:
  // Texts are stored as UTF-8, SQLite's own encoding.
  explicit SqliteCatalogue(const std::vector<CatalogueRecord>& rows);
  ~SqliteCatalogue();
  SqliteCatalogue(const SqliteCatalogue&) = delete;
  SqliteCatalogue& operator=(const SqliteCatalogue&) = delete;

  // Steps through every row whose EDID or Name holds the filter, reading
  // its six columns; gives the number of rows kept.
  int Scan(const std::string& utf8Filter);

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
};

}  // namespace benchcat
