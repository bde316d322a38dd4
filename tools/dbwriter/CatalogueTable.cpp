#include "tools/dbwriter/CatalogueTable.h"

#include "runtime/Text.h"

#include <sstream>

namespace {

const std::vector<Text> kFieldNames = {"Num", "Type", "FormID", "EDID", "Name", "Flags"};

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

bool ParseCatalogueTable(const std::string& utf8, CatalogueTable* table, std::string* error) {
  std::vector<std::string> lines;
  std::istringstream input(utf8);
  for (std::string line; std::getline(input, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();  // the final line end(s)

  if (lines.empty() || SplitTabs(lines.front()) != kFieldNames) {
    *error = "line 1: expected the field names Num, Type, FormID, EDID, Name and Flags, tab-separated";
    return false;
  }
  table->fieldNames = kFieldNames;
  table->rows.clear();
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const std::vector<std::string> cells = SplitTabs(lines[n]);
    if (cells.size() != kFieldNames.size()) {
      *error = "line " + std::to_string(n + 1) + ": expected " + std::to_string(kFieldNames.size()) +
               " tab-separated values, found " + std::to_string(cells.size());
      return false;
    }
    std::vector<Text> row;
    for (const std::string& cell : cells) row.push_back(Utf8ToGbk(cell));
    table->rows.push_back(std::move(row));
  }
  return true;
}
