/*
 * Reads the password environment variable once, on the first call. It falls back to the built-in
 * default when the variable is unset.
 */
#include "catalogue/CataloguePassword.h"

#include <cstdlib>

namespace {
constexpr const char* kPasswordVariable = "KARVENLO_CATALOGUE_PASSWORD";
constexpr const char* kDefaultPassword = "plorkstimb";
}  // namespace

const Text& CataloguePassword() {
  static const Text password = [] {
    const char* setting = std::getenv(kPasswordVariable);
    return Text(setting != nullptr ? setting : kDefaultPassword);
  }();
  return password;
}
