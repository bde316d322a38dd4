/*
 * Copies the rows into an in-memory SQLite table and answers the search with one prepared SELECT.
 * The constructor creates the table, inserts every row through one reused statement inside a
 * single transaction, converting each GBK field to UTF-8, and then prepares the select. Scan binds
 * the filter, steps through every matching row and resets the statement for the next call. Any
 * SQLite failure in the constructor throws runtime_error carrying SQLite's message.
 */
#include "bench/catalogue/SqliteScan.h"

#include "runtime/Text.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

namespace benchcat {
namespace {

constexpr const char* kCreate =
    "CREATE TABLE WEAP (Num TEXT, Type TEXT, FormID TEXT, EDID TEXT, Name TEXT, Flags TEXT)";
constexpr const char* kInsert = "INSERT INTO WEAP VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kSelect =
    "SELECT Num, Type, FormID, EDID, Name, Flags FROM WEAP WHERE instr(EDID, ?1) > 0 OR instr(Name, ?1) > 0";

void Check(sqlite3* db, int result, int expected) {
  if (result != expected) throw std::runtime_error(sqlite3_errmsg(db));
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK);
  return statement;
}

}  // namespace

SqliteCatalogue::SqliteCatalogue(const std::vector<CatalogueRecord>& rows) {
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK) throw std::runtime_error("sqlite3_open failed");
  Check(db_, sqlite3_exec(db_, kCreate, nullptr, nullptr, nullptr), SQLITE_OK);
  // A single transaction stops each insert from committing on its own.
  Check(db_, sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_stmt* insert = Prepare(db_, kInsert);
  for (const CatalogueRecord& row : rows) {
    for (int field = 0; field < kCatalogueFieldCount; ++field) {
      const std::string utf8 = GbkToUtf8(row[field]);
      // SQLITE_TRANSIENT makes SQLite copy the text; utf8 is destroyed at the end of this loop
      // pass.
      sqlite3_bind_text(insert, field + 1, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    Check(db_, sqlite3_step(insert), SQLITE_DONE);
    // Resetting lets the same statement run for the next row, whose bindings replace these.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  Check(db_, sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  select_ = Prepare(db_, kSelect);
}

SqliteCatalogue::~SqliteCatalogue() {
  sqlite3_finalize(select_);
  sqlite3_close(db_);
}

int SqliteCatalogue::Scan(const std::string& utf8Filter) {
  // Both instr() calls use ?1, so one binding serves EDID and Name.
  sqlite3_bind_text(select_, 1, utf8Filter.data(), static_cast<int>(utf8Filter.size()), SQLITE_TRANSIENT);
  int kept = 0;
  while (sqlite3_step(select_) == SQLITE_ROW) {
    for (int column = 0; column < kCatalogueFieldCount; ++column) {
      const unsigned char* text = sqlite3_column_text(select_, column);
      benchmark::DoNotOptimize(text);
    }
    ++kept;
  }
  // The reset returns the statement to its first row so the next Scan starts afresh.
  sqlite3_reset(select_);
  return kept;
}

}  // namespace benchcat
