// What a catalogue file is, Qt-free, for the loader, the catalogue writer
// (make_catalogue), the tests and the benchmarks alike: its six fields and
// its password.
//
// The access password of the catalogue files. It is a setting: the
// environment variable KARVENLO_CATALOGUE_PASSWORD when it is set and not
// empty, converted from UTF-8 to GBK like every text of the program, else the
// password the shipped catalogues are made with. Never shown or logged.
#pragma once

#include "runtime/Text.h"

#include <array>

// Read once, on the first call (made at start-up).
const Text& CataloguePassword();

// The six text fields of a catalogue record, in the order they are read and
// shown (the list's columns 1 to 6).
enum CatalogueField { kNum, kType, kFormId, kEdid, kName, kFlags };
inline constexpr int kCatalogueFieldCount = 6;

struct CatalogueFieldSpec {
  const char* name;
  int width;  // bytes a writer gives the field at least (real rows fit); the loader reads any width
};
inline constexpr std::array<CatalogueFieldSpec, kCatalogueFieldCount> kCatalogueFields{{
    {"Num", 8},
    {"Type", 8},
    {"FormID", 12},
    {"EDID", 64},
    {"Name", 64},
    {"Flags", 64},
}};

// One record's six texts, GBK, in field order.
using CatalogueRecord = std::array<Text, kCatalogueFieldCount>;

// The field names as texts, for reading field by field without making a
// name per read.
const std::array<Text, kCatalogueFieldCount>& CatalogueFieldNames();
