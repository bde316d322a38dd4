// make_catalogue [--password <pw>] <input.tsv> <output.esm>
//
// Writes a catalogue file from its source table: the six text fields, each
// as wide as its schema width or the column's longest GBK value, enciphered
// with the password (--password, else KARVENLO_CATALOGUE_PASSWORD, else the
// password the shipped catalogues use). Both are UTF-8 and stored as GBK,
// as the program reads the setting.
#include "catalogue/CatalogueFile.h"
#include "runtime/Text.h"
#include "tools/dbwriter/CatalogueTable.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

int Usage() {
  std::cerr << "usage: make_catalogue [--password <password>] <input.tsv> <output.esm>\n";
  return 2;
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

  std::vector<CatalogueRecord> records;
  std::string error;
  if (!ParseCatalogueTable(contents.str(), &records, &error)) {
    std::cerr << "make_catalogue: " << inputPath << ": " << error << "\n";
    return 1;
  }
  std::string why;
  if (!WriteCatalogue(records, outputPath, password, &why)) {
    std::cerr << "make_catalogue: cannot write " << outputPath << ": " << why << "\n";
    return 1;
  }
  return 0;
}
