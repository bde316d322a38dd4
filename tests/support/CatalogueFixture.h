// Catalogue files for tests: six text fields as the program reads them,
// rows given in UTF-8 and stored in GBK, enciphered with the catalogue
// password the program reads them with.
#pragma once

#include "runtime/Text.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

using CatalogueRow = std::array<std::string, 6>;  // Num, Type, FormID, EDID, Name, Flags (UTF-8)

struct CatalogueFixtureOptions {
  bool flagsAsInteger = false;  // the Flags field stored as an integer field
  bool withoutFlags = false;    // the file lacks the Flags field
  std::vector<int> deletedRows; // 0-based rows carrying the deletion mark
};

// Writes <folder>/<code>.esm; throws on failure.
void WriteCatalogue(const std::filesystem::path& folder, const std::string& code, const std::vector<CatalogueRow>& rows,
                    const CatalogueFixtureOptions& options = {});
