// Catalogue files for tests: six text fields as the program reads them,
// rows given in UTF-8 and stored in GBK, enciphered with the catalogue
// password the program reads them with.
#pragma once

#include "catalogue/CatalogueFile.h"
#include "runtime/Text.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// A record's six texts in UTF-8 (the catalogue holds them in GBK), in the
// order of the fields: Num, Type, FormID, EDID, Name, Flags.
using CatalogueRow = std::array<std::string, kCatalogueFieldCount>;

struct CatalogueFixtureOptions {
  bool flagsAsInteger = false;   // the Flags field stored as an integer field
  bool withoutFlags = false;     // the file lacks the Flags field
  bool nameAsMemo = false;       // the Name field kept in the memo file
  std::vector<int> deletedRows;  // 0-based rows carrying the deletion mark
};

// Writes <folder>/<code>.esm; throws on failure.
void WriteCatalogue(const std::filesystem::path& folder, const std::string& code, const std::vector<CatalogueRow>& rows,
                    const CatalogueFixtureOptions& options = {});

// A long catalogue for a category code: records of three kinds in turn, with
// the EDIDs LaserRifle<n>, LeverGun<n> and PipePistol<n> (n from 1), so that
// "L" keeps two thirds of them and "La" or "Laser" one third.
std::vector<CatalogueRow> LongCatalogueRows(const std::string& code, int records);
