// A writer replacing a database again and again (make_catalogue rebuilding
// a catalogue; a database and its memo file written anew) while this
// process loads it with the program's calls: every load reads one version
// whole, its database file and its memo file of one write; no open fails,
// none cuts the file, and every rewrite succeeds.
#include "ProbeProcess.h"
#include "RewriteVersions.h"
#include "catalogue/CatalogueFile.h"
#include "database/Database.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kPassword = "plorkstimb";

struct RewriteCase {
  std::string name;
  std::string file;
  std::vector<std::string> fields;  // read in this order, as a load reads them
  int records;
  int rewrites;  // odd: the file ends as version B, not as it began
  // The command line that writes a version over path.
  std::function<std::string(const ScratchFolder& folder, const std::string& path, char version)> write;
};

std::ostream& operator<<(std::ostream& out, const RewriteCase& rewrite) { return out << rewrite.name; }

std::string Expected(char version, int record, const std::string& field) {
  return field == "Memo" ? MemoValue(version, record) : TextValue(version, record, field);
}

std::vector<std::string> CatalogueFields() {
  std::vector<std::string> names;
  for (const CatalogueFieldSpec& field : kCatalogueFields) names.push_back(field.name);
  return names;
}

// make_catalogue's source table of a version, written once.
std::string CatalogueTable(const ScratchFolder& folder, char version, int records) {
  const std::string path = folder / (std::string("table-") + version + ".tsv");
  if (std::filesystem::exists(path)) return path;
  const std::vector<std::string> fields = CatalogueFields();
  std::ofstream table(path, std::ios::binary);
  for (std::size_t n = 0; n < fields.size(); ++n) table << fields[n] << (n + 1 < fields.size() ? "\t" : "\n");
  for (int record = 0; record < records; ++record) {
    for (std::size_t n = 0; n < fields.size(); ++n) {
      table << Expected(version, record, fields[n]) << (n + 1 < fields.size() ? "\t" : "\n");
    }
  }
  return path;
}

constexpr int kCatalogueRows = 1000;
// Short loads and many rewrites: many opens meet one, between the writer's
// replacing of the memo file and of the database file among them.
constexpr int kMemoRecords = 50;

const RewriteCase kCases[] = {
    {"MakeCatalogue", "WEAP.esm", CatalogueFields(), kCatalogueRows, 15,
     [](const ScratchFolder& folder, const std::string& path, char version) {
       return std::string(MAKE_CATALOGUE) + " --password " + kPassword + " " +
              Quoted(CatalogueTable(folder, version, kCatalogueRows)) + " " + Quoted(path);
     }},
    {"DatabaseWithMemoFile",
     "MEMO.esm",
     {"Num", "Memo"},
     kMemoRecords,
     61,
     [](const ScratchFolder&, const std::string& path, char version) {
       return std::string(DB_REWRITER) + " " + Quoted(path) + " " + kPassword + " " + std::to_string(kMemoRecords) +
              " " + version;
     }},
};

// One load as the program makes it. version is the letter of the first
// value read; wrong counts the values that are not that version's.
struct Load {
  bool opened = false;
  int count = 0;
  char version = '?';
  int wrong = 0;
};

Load LoadOnce(const std::string& path, const RewriteCase& rewrite) {
  Load load;
  load.opened = OpenDatabase(path, "REWRITE", false, 1, kPassword);
  if (!load.opened) return load;
  load.count = CountRecords();
  for (int record = 0; record < load.count; ++record) {
    for (const std::string& field : rewrite.fields) {
      const Text value = ReadField(field).AsText();
      if (load.version == '?' && !value.empty()) load.version = value.front();
      load.wrong += value == Expected(load.version, record, field) ? 0 : 1;
    }
    SkipRecords();
  }
  CloseDatabase("REWRITE");
  return load;
}

class CatalogueRewriteTest : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(CatalogueRewriteTest, EveryLoadDuringRewritesReadsOneVersionWhole) {
  const RewriteCase& rewrite = GetParam();
  const ScratchFolder folder("karvenlo-rewrite");
  const std::string path = folder / rewrite.file;
  ASSERT_EQ(std::system(rewrite.write(folder, path, 'A').c_str()), 0);
  const auto wholeLength = std::filesystem::file_size(path);  // both versions are this long
  const auto versionOf = [](int rewrite) { return rewrite % 2 == 1 ? 'B' : 'A'; };

  std::atomic<int> written = 0;
  std::atomic<bool> writing = true;
  std::atomic<int> failedWrites = 0;
  std::thread writer([&] {
    for (int n = 1; n <= rewrite.rewrites; ++n) {
      if (std::system(rewrite.write(folder, path, versionOf(n)).c_str()) != 0) ++failedWrites;
      ++written;
    }
    writing = false;
  });
  int loads = 0, failedOpens = 0, shortCounts = 0, mixedLoads = 0;
  while (writing) {
    const int writtenBefore = written;
    const Load load = LoadOnce(path, rewrite);
    ++loads;
    failedOpens += load.opened ? 0 : 1;
    shortCounts += load.opened && load.count != rewrite.records ? 1 : 0;
    mixedLoads += load.wrong > 0 ? 1 : 0;
#ifdef _WIN32
    // Windows replaces no file that a reader has open: a reader that opened
    // it again at once would keep the writer waiting for good, where the
    // program loads once per keystroke. The next load waits for the next
    // rewrite to be done.
    while (writing && written == writtenBefore) std::this_thread::sleep_for(std::chrono::milliseconds(1));
#else
    static_cast<void>(writtenBefore);
#endif
  }
  writer.join();
  EXPECT_EQ(failedWrites, 0);
  EXPECT_GT(loads, 0);
  EXPECT_EQ(failedOpens, 0) << loads << " loads";
  EXPECT_EQ(shortCounts, 0) << loads << " loads";
  EXPECT_EQ(mixedLoads, 0) << loads << " loads";
  EXPECT_EQ(std::filesystem::file_size(path), wholeLength);
  const Load last = LoadOnce(path, rewrite);
  EXPECT_EQ(last.version, versionOf(rewrite.rewrites));
  EXPECT_EQ(last.count, rewrite.records);
  EXPECT_EQ(last.wrong, 0);
  CloseAllDatabases();
}

INSTANTIATE_TEST_SUITE_P(Writers, CatalogueRewriteTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
