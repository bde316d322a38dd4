// make_catalogue [--password <pw>] <input.tsv> <output.esm>
//
// Writes a catalogue file from its source table: one text field per column,
// as wide as the column's longest GBK value (at least 1 byte), enciphered
// with the password (--password, else KARVENLO_CATALOGUE_PASSWORD, else the
// password the shipped catalogues use). Both are UTF-8 and stored as GBK,
// as the program reads the setting.
#include "catalogue/CatalogueFile.h"
#include "runtime/Text.h"
#include "tools/dbwriter/CatalogueTable.h"
#include "tools/dbwriter/DatabaseWriter.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

int Usage() {
  std::cerr << "usage: make_catalogue [--password <password>] <input.tsv> <output.esm>\n";
  return 2;
}

dbwriter::DatabaseSpec CatalogueSpec(const CatalogueTable& table, const Text& password) {
  dbwriter::DatabaseSpec spec;
  spec.password = password;
  for (std::size_t column = 0; column < table.fieldNames.size(); ++column) {
    std::size_t width = 1;
    for (const auto& row : table.rows) width = std::max(width, row[column].size());
    spec.fields.push_back({table.fieldNames[column], dbformat::FieldType::Text, static_cast<std::int32_t>(width)});
  }
  for (const auto& row : table.rows) spec.records.push_back({row});
  return spec;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  Text password = CataloguePassword();
  if (arguments.size() >= 2 && arguments[0] == "--password") {
    password = Utf8ToGbk(arguments[1]);
    arguments.erase(arguments.begin(), arguments.begin() + 2);
  }
  if (arguments.size() != 2) return Usage();
  const std::string& inputPath = arguments[0];
  const std::string& outputPath = arguments[1];

  std::ifstream input(inputPath, std::ios::binary);
  if (!input) {
    std::cerr << "make_catalogue: cannot read " << inputPath << "\n";
    return 1;
  }
  std::ostringstream contents;
  contents << input.rdbuf();

  CatalogueTable table;
  std::string error;
  if (!ParseCatalogueTable(contents.str(), &table, &error)) {
    std::cerr << "make_catalogue: " << inputPath << ": " << error << "\n";
    return 1;
  }
  if (!dbwriter::WriteDatabase(CatalogueSpec(table, password), outputPath)) {
    std::cerr << "make_catalogue: cannot write " << outputPath << "\n";
    return 1;
  }
  return 0;
}
