#include "catalogue/CatalogueFile.h"

#include "runtime/Text.h"

#include <cstdlib>

namespace {
constexpr const char* kPasswordVariable = "KARVENLO_CATALOGUE_PASSWORD";
constexpr const char* kDefaultPassword = "plorkstimb";
}  // namespace

const Text& CataloguePassword() {
  static const Text password = [] {
    const char* setting = std::getenv(kPasswordVariable);
    // An empty password would open no catalogue at all: an empty setting is
    // no setting.
    if (setting == nullptr || *setting == '\0') return Text(kDefaultPassword);
    // The environment is UTF-8; a password is the GBK bytes of its text.
    return Utf8ToGbk(setting);
  }();
  return password;
}

const std::array<Text, kCatalogueFieldCount>& CatalogueFieldNames() {
  static const std::array<Text, kCatalogueFieldCount> names = [] {
    std::array<Text, kCatalogueFieldCount> made;
    for (int field = 0; field < kCatalogueFieldCount; ++field) made[field] = kCatalogueFields[field].name;
    return made;
  }();
  return names;
}
