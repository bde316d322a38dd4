// A fresh folder per test and small builders for database specs; every test
// ends with no database open.
#pragma once

#include "database/Database.h"
#include "tools/dbwriter/DatabaseWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    folder_ =
        std::filesystem::temp_directory_path() / ("karvenlo-db-" + name + "-" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    CloseAllDatabases();
    std::filesystem::remove_all(folder_);
  }

  Text PathOf(const std::string& name) const { return (folder_ / name).string(); }

  static std::string ReadBytes(const Text& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  // Makes the file that long without writing the rest (a sparse file); false
  // where the file system keeps no such holes (NTFS without the sparse flag,
  // Wine's view of any).
  static bool Lengthen(const Text& path, std::uintmax_t length) {
    std::error_code error;
    std::filesystem::resize_file(path, length, error);
    return !error;
  }
  static void WriteBytes(const Text& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

  std::filesystem::path folder_;
};

// Three text fields shaped like catalogue rows.
inline dbwriter::DatabaseSpec CatalogueLikeSpec(const Text& password, int records) {
  dbwriter::DatabaseSpec spec;
  spec.password = password;
  spec.fields = {{"Num", dbformat::FieldType::Text, 8},
                 {"EDID", dbformat::FieldType::Text, 16},
                 {"Name", dbformat::FieldType::Text, 24}};
  for (int n = 1; n <= records; ++n) {
    spec.records.push_back({{std::to_string(n), "Edid" + std::to_string(n), "Name " + std::to_string(n)}});
  }
  return spec;
}
