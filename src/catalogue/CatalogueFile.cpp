#include "catalogue/CatalogueFile.h"

#include "platform/WinEnvironment.h"
#include "runtime/Text.h"

#include <vector>

namespace {

constexpr const char* kDefaultPassword = "plorkstimb";

// Every character of the text is one of GBK's. GbkToUtf8 gives U+FFFD,
// which GBK lacks, for anything else: a broken sequence, and the escape in
// which the platform hands over a character that GBK lacks.
bool HoldsOnlyGbkCharacters(const Text& text) { return GbkToUtf8(text).find("\uFFFD") == std::string::npos; }

}  // namespace

std::optional<Text> CataloguePasswordOf(const Text& setting) {
  // An empty password would open no catalogue at all: an empty setting is
  // no setting.
  if (setting.empty()) return Text(kDefaultPassword);
  if (!HoldsOnlyGbkCharacters(setting)) return std::nullopt;
  return setting;
}

Text CataloguePasswordSetting() {
  const win::DWORD size = win::GetEnvironmentVariableA(kCataloguePasswordVariable, nullptr, 0);
  std::vector<char> buffer(size + 1, '\0');
  const win::DWORD length =
      size == 0 ? 0 : win::GetEnvironmentVariableA(kCataloguePasswordVariable, buffer.data(), size);
  return Text(buffer.data(), length < size ? length : 0);
}

const std::optional<Text>& CataloguePassword() {
  static const std::optional<Text> password = CataloguePasswordOf(CataloguePasswordSetting());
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
