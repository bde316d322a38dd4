// make_catalogue [--password <pw>] <input.tsv> <output.esm>
//
// Writes a catalogue file from its source table: the six text fields, each
// as wide as its schema width or the column's longest GBK value, enciphered
// with the password (--password, else KARVENLO_CATALOGUE_PASSWORD, else the
// password the shipped catalogues use), derived from its text as the program
// derives it (CataloguePasswordOf). The arguments are taken as the program
// takes names and settings (CommandLine.h), so that any file name reaches
// its file; a password holding a character GBK lacks is refused.
#include "catalogue/CatalogueFile.h"
#include "platform/AnsiCodePage.h"
#include "platform/CommandLine.h"
#include "runtime/Text.h"
#include "tools/dbwriter/CatalogueTable.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace {

int Usage() {
  std::cerr << "usage: make_catalogue [--password <password>] <input.tsv> <output.esm>\n";
  return 2;
}

// A name for messages, as the terminal shows it.
std::string Shown(const std::string& ansi) { return GbkToUtf8(ansi); }

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments = win::CommandLineArguments(argc, argv);
  std::string passwordSource = kCataloguePasswordVariable;
  Text setting = CataloguePasswordSetting();
  if (arguments.size() >= 2 && arguments[0] == "--password") {
    passwordSource = "--password";
    setting = arguments[1];
    arguments.erase(arguments.begin(), arguments.begin() + 2);
  }
  if (arguments.size() != 2) return Usage();
  const std::optional<Text> password = CataloguePasswordOf(setting);
  if (!password) {
    std::cerr << "make_catalogue: the password given by " << passwordSource
              << " holds a character that GBK cannot hold (a catalogue password is GBK text); nothing written\n";
    return 1;
  }
  const std::string& inputPath = arguments[0];
  const std::string& outputPath = arguments[1];

  std::ifstream input(win::AnsiToFileSystem(inputPath).value_or(std::filesystem::path()), std::ios::binary);
  if (!input) {
    std::cerr << "make_catalogue: cannot read " << Shown(inputPath) << "\n";
    return 1;
  }
  std::ostringstream contents;
  contents << input.rdbuf();

  std::vector<CatalogueRecord> records;
  std::string error;
  if (!ParseCatalogueTable(contents.str(), &records, &error)) {
    std::cerr << "make_catalogue: " << Shown(inputPath) << ": " << error << "\n";
    return 1;
  }
  std::string why;
  if (!WriteCatalogue(records, outputPath, *password, &why)) {
    std::cerr << "make_catalogue: cannot write " << Shown(outputPath) << ": " << Shown(why) << "\n";
    return 1;
  }
  return 0;
}
