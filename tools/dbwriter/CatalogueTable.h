// The demo catalogues' source tables: UTF-8, tab-separated, a first line
// naming the six fields, then one record per line.
#pragma once

#include "runtime/Text.h"

#include <string>
#include <vector>

struct CatalogueTable {
  std::vector<Text> fieldNames;
  std::vector<std::vector<Text>> rows;  // GBK texts
};

// Parses the table; false with a message naming the line on a malformed one.
bool ParseCatalogueTable(const std::string& utf8, CatalogueTable* table, std::string* error);
