// make_catalogue rewriting a large catalogue while this process opens it
// again and again with the program's calls: every open sees the whole old
// file or the whole new one, and none of them cuts it.
#include "ProbeProcess.h"
#include "database/Database.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

namespace {

constexpr const char* kPassword = "plorkstimb";
constexpr int kRecords = 200000;
constexpr int kRewrites = 4;

std::string SourceTable() {
  std::string table = "Num\tType\tFormID\tEDID\tName\tFlags\n";
  for (int n = 0; n < kRecords; ++n) {
    const std::string id = std::to_string(n);
    table += id + "\tWEAP\t000" + id + "\tEditorId" + id + "\tName " + id + "\t\n";
  }
  return table;
}

TEST(CatalogueRewriteTest, AnOpenDuringARewriteNeverSeesNorCutsAPartialFile) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("karvenlo-rewrite-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  const std::string source = (folder / "weap.tsv").string();
  const std::string path = (folder / "WEAP.esm").string();
  std::ofstream(source, std::ios::binary) << SourceTable();
  const std::string make =
      std::string(MAKE_CATALOGUE) + " --password " + kPassword + " " + Quoted(source) + " " + Quoted(path);
  ASSERT_EQ(std::system(make.c_str()), 0);
  const auto wholeLength = std::filesystem::file_size(path);

  std::atomic<bool> writing = true;
  int writerResult = -1;
  std::thread writer([&] {
    for (int n = 0; n < kRewrites && writerResult == -1; ++n) {
      if (std::system(make.c_str()) != 0) writerResult = 1;
    }
    if (writerResult == -1) writerResult = 0;
    writing = false;
  });
  int opens = 0, failedOpens = 0, shortCounts = 0;
  while (writing) {
    ++opens;
    if (!OpenDatabase(path, "WEAP", false, 1, kPassword)) {
      ++failedOpens;
      continue;
    }
    shortCounts += CountRecords() != kRecords ? 1 : 0;
    CloseDatabase("WEAP");
  }
  writer.join();
  EXPECT_EQ(writerResult, 0);
  EXPECT_GT(opens, 0);
  EXPECT_EQ(failedOpens, 0);
  EXPECT_EQ(shortCounts, 0);
  EXPECT_EQ(std::filesystem::file_size(path), wholeLength);
  ASSERT_TRUE(OpenDatabase(path, "WEAP", false, 1, kPassword));
  EXPECT_EQ(CountRecords(), kRecords);
  CloseAllDatabases();
  std::filesystem::remove_all(folder);
}

}  // namespace
