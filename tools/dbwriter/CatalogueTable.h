// Catalogue files from rows. The one writer of a catalogue, used by
// make_catalogue, the tests and the benchmarks, and the parsing of the demo
// catalogues' source tables: UTF-8, tab-separated, a first line naming the
// six fields, then one record per line.
#pragma once

#include "catalogue/CatalogueFile.h"
#include "runtime/Text.h"
#include "tools/dbwriter/DatabaseWriter.h"

#include <string>
#include <vector>

// The records of a table, GBK; false with a message naming the line on a
// malformed one.
bool ParseCatalogueTable(const std::string& utf8, std::vector<CatalogueRecord>* records, std::string* error);

// A catalogue's database: the six text fields, each as wide as its width in
// the schema or its longest value, whichever is more, so nothing is cut; one
// record per row, enciphered with the password.
dbwriter::DatabaseSpec CatalogueSpec(const std::vector<CatalogueRecord>& records, const Text& password);

// Writes CatalogueSpec to path (replacing a file whole, as WriteDatabase
// does); false when it cannot, with *why (when given) saying why.
bool WriteCatalogue(const std::vector<CatalogueRecord>& records, const Text& path, const Text& password,
                    std::string* why = nullptr);
