#include "catalogue/CatalogueFile.h"

#include "platform/WinEnvironment.h"
#include "runtime/Text.h"

#include <vector>

namespace {
constexpr const char* kPasswordVariable = "KARVENLO_CATALOGUE_PASSWORD";
constexpr const char* kDefaultPassword = "plorkstimb";
}  // namespace

const Text& CataloguePassword() {
  static const Text password = [] {
    // The setting comes in the ANSI code page: a password is the GBK bytes
    // of its text.
    const win::DWORD size = win::GetEnvironmentVariableA(kPasswordVariable, nullptr, 0);
    std::vector<char> buffer(size + 1, '\0');
    if (size != 0) win::GetEnvironmentVariableA(kPasswordVariable, buffer.data(), size);
    const Text setting(buffer.data());
    // An empty password would open no catalogue at all: an empty setting is
    // no setting.
    return setting.empty() ? Text(kDefaultPassword) : setting;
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
