/*
 * Keeps the process-wide list of open databases, which owns them, and a separate non-owning
 * pointer to the current one. FindOpenDatabase searches that list by name.
 */
#include "database/DatabaseState.h"

namespace {
DatabaseState* currentDatabase = nullptr;
}

std::vector<std::unique_ptr<DatabaseState>>& DatabaseList() {
  static std::vector<std::unique_ptr<DatabaseState>> databases;
  return databases;
}

DatabaseState* CurrentDatabase() { return currentDatabase; }

void SetCurrentDatabase(DatabaseState* database) { currentDatabase = database; }

DatabaseState* FindOpenDatabase(const Text& name) {
  if (name.empty()) return nullptr;
  // Pointers to members let one loop run the three passes in order, so an alias match anywhere in
  // the list wins over a default-name match.
  const Text DatabaseState::*const passes[] = {&DatabaseState::alias, &DatabaseState::defaultName,
                                               &DatabaseState::fullPath};
  const auto& databases = DatabaseList();
  for (const auto pass : passes) {
    for (auto database = databases.rbegin(); database != databases.rend(); ++database) {
      const Text& candidate = (**database).*pass;
      if (!candidate.empty() && EqualIgnoringAsciiCase(candidate, name)) return database->get();
    }
  }
  return nullptr;
}
