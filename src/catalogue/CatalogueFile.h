// What a catalogue file is, Qt-free, for the loader, the catalogue writer
// (make_catalogue), the tests and the benchmarks alike: its six fields and
// its password.
//
// The access password of the catalogue files. It is a setting: the
// environment variable KARVENLO_CATALOGUE_PASSWORD when it is set and not
// empty, else the password the shipped catalogues are made with. Never shown
// or logged.
#pragma once

#include "runtime/Text.h"

#include <array>
#include <optional>

inline constexpr const char* kCataloguePasswordVariable = "KARVENLO_CATALOGUE_PASSWORD";

// The password a setting's text gives, by the one rule of the program and
// make_catalogue alike. The text is ANSI, as the environment and the command
// line hand it over (AnsiCodePage.h); the password is its GBK bytes, the
// default password for an empty text. A text holding anything but GBK
// characters gives nothing: it is refused, rather than a character GBK lacks
// turned into a stand-in that another password shares.
std::optional<Text> CataloguePasswordOf(const Text& setting);

// The setting's text: the variable's value, empty when it is not set.
Text CataloguePasswordSetting();

// The password the setting gives, read once, on the first call (made at
// start-up); nothing when the setting is refused.
const std::optional<Text>& CataloguePassword();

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
