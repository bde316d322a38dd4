#include "catalogue/CataloguePassword.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The setting is read once per process, so each case runs in a child.
TEST(CataloguePassword, DefaultsToTheShippedPassword) {
  EXPECT_EXIT(
      {
        unsetenv("KARVENLO_CATALOGUE_PASSWORD");
        std::exit(CataloguePassword() == "plorkstimb" ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(CataloguePassword, IsTakenFromTheEnvironmentWhenSet) {
  EXPECT_EXIT(
      {
        setenv("KARVENLO_CATALOGUE_PASSWORD", "another one", 1);
        const Text first = CataloguePassword();
        setenv("KARVENLO_CATALOGUE_PASSWORD", "changed later", 1);
        std::exit(first == "another one" && CataloguePassword() == "another one" ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
