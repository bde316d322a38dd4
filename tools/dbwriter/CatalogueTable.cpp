/*
 * This file turns a UTF-8, tab-separated table into GBK catalogue records and writes them as an
 * enciphered database. ParseCatalogueTable checks the header line against the schema's field names
 * and converts each cell to GBK. WriteCatalogue passes the records through CatalogueSpec, which
 * sizes each text field to fit its longest value, and hands the result to dbwriter::WriteDatabase.
 */
#include "tools/dbwriter/CatalogueTable.h"

#include "runtime/Text.h"

#include <algorithm>
#include <sstream>

namespace {

// These are the schema's field names in schema order, which the header line must match exactly.
std::vector<std::string> FieldNames() {
  std::vector<std::string> names;
  for (const CatalogueFieldSpec& field : kCatalogueFields) names.push_back(field.name);
  return names;
}

// n tabs give n+1 cells, and empty cells are kept. For example, "1\tWEAP\t…\t" with an empty Flags
// field still gives six cells.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::string::size_type start = 0;
  while (true) {
    const std::string::size_type tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return cells;
    start = tab + 1;
  }
}

}  // namespace

bool ParseCatalogueTable(const std::string& utf8, std::vector<CatalogueRecord>* records, std::string* error) {
  std::vector<std::string> lines;
  std::istringstream input(utf8);
  for (std::string line; std::getline(input, line);) {
    // Stripping a trailing carriage return lets CRLF files parse like LF files.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();  // the final line end(s)

  // The header must equal the names cell for cell, in case, order and count. An empty table fails
  // here as well.
  if (lines.empty() || SplitTabs(lines.front()) != FieldNames()) {
    *error = "line 1: expected the field names Num, Type, FormID, EDID, Name and Flags, tab-separated";
    return false;
  }
  // Records are cleared only once the header is accepted. A failure on a later line returns with
  // the rows before it already added.
  records->clear();
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const std::vector<std::string> cells = SplitTabs(lines[n]);
    if (cells.size() != kCatalogueFields.size()) {
      *error = "line " + std::to_string(n + 1) + ": expected " + std::to_string(kCatalogueFields.size()) +
               " tab-separated values, found " + std::to_string(cells.size());
      return false;
    }
    CatalogueRecord record;
    // Characters GBK cannot hold become '?' during the conversion.
    for (std::size_t field = 0; field < record.size(); ++field) record[field] = Utf8ToGbk(cells[field]);
    records->push_back(std::move(record));
  }
  return true;
}

// Each field's width is the larger of its schema width and the longest GBK value, counted in
// bytes. With a schema width of 10, an 8-byte value keeps 10, while a 12-byte value raises it to
// 12.
dbwriter::DatabaseSpec CatalogueSpec(const std::vector<CatalogueRecord>& records, const Text& password) {
  dbwriter::DatabaseSpec spec;
  spec.password = password;
  for (int field = 0; field < kCatalogueFieldCount; ++field) {
    std::size_t width = static_cast<std::size_t>(kCatalogueFields[field].width);
    for (const CatalogueRecord& record : records) width = std::max(width, record[field].size());
    spec.fields.push_back({kCatalogueFields[field].name, dbformat::FieldType::Text, static_cast<std::int32_t>(width)});
  }
  for (const CatalogueRecord& record : records) spec.records.push_back({{record.begin(), record.end()}});
  return spec;
}

bool WriteCatalogue(const std::vector<CatalogueRecord>& records, const Text& path, const Text& password,
                    std::string* why) {
  return dbwriter::WriteDatabase(CatalogueSpec(records, password), path, why);
}
