/*
 * Holds the process-wide list of open databases and the current one, which points into it; a name
 * lookup tries every alias, then default names, then full paths, ignoring ASCII case and skipping
 * empty fields.
 */
#include "database/OpenedDatabase.h"

namespace {
OpenedDatabase* currentDatabase = nullptr;
}

std::vector<std::unique_ptr<OpenedDatabase>>& OpenDatabases() {
  static std::vector<std::unique_ptr<OpenedDatabase>> databases;
  return databases;
}

OpenedDatabase* CurrentDatabase() { return currentDatabase; }

void SetCurrentDatabase(OpenedDatabase* database) { currentDatabase = database; }

OpenedDatabase* FindOpenDatabase(const Text& name) {
  if (name.empty()) return nullptr;
  const Text OpenedDatabase::*const passes[] = {&OpenedDatabase::alias, &OpenedDatabase::defaultName,
                                                &OpenedDatabase::fullPath};
  const auto& databases = OpenDatabases();
  // Each pass covers all databases before the next starts, so an alias match beats any path match;
  // within a pass the last database in the list wins.
  for (const auto pass : passes) {
    for (auto database = databases.rbegin(); database != databases.rend(); ++database) {
      const Text& candidate = (**database).*pass;
      if (!candidate.empty() && EqualIgnoringAsciiCase(candidate, name)) return database->get();
    }
  }
  return nullptr;
}
