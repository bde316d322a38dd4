// make_fuzz_seeds <folder>: a small seed corpus for the database fuzzer,
// written with the database writer: well-formed files of every field type,
// memo chains over several blocks, and the damage the open procedure repairs.
#include "FuzzInput.h"
#include "tools/dbwriter/DatabaseWriter.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

using dbformat::FieldType;
using dbwriter::DatabaseSpec;

namespace {

DatabaseSpec TextSpec(const std::string& password) {
  DatabaseSpec spec;
  spec.password = password;
  spec.fields = {{"Num", FieldType::Text, 4}, {"EDID", FieldType::Text, 12}, {"Name", FieldType::Text, 16}};
  for (int n = 1; n <= 4; ++n) spec.records.push_back({{std::to_string(n), "Edid" + std::to_string(n), "Name"}});
  return spec;
}

DatabaseSpec EveryTypeSpec(const std::string& password) {
  DatabaseSpec spec;
  spec.password = password;
  spec.fields = {{"B", FieldType::Byte},     {"S", FieldType::Short},          {"I", FieldType::Integer},
                 {"L", FieldType::Long},     {"F", FieldType::Single},         {"D", FieldType::Double},
                 {"G", FieldType::Logical},  {"T", FieldType::DateTime},       {"P", FieldType::SubroutinePointer},
                 {"X", FieldType::Text, 5},  {"Y", FieldType::ByteSet},        {"M", FieldType::Memo}};
  spec.records.push_back({{dbwriter::Int8Bytes(1), dbwriter::Int16Bytes(-2), dbwriter::Int32Bytes(3),
                           dbwriter::Int64Bytes(-4), dbwriter::SingleBytes(5.5f), dbwriter::DoubleBytes(6.5),
                           dbwriter::Int8Bytes(1), dbwriter::DoubleBytes(45000.25), dbwriter::Int32Bytes(9), "text",
                           std::string(700, 'y'), std::string(1100, 'm')}});
  spec.records.push_back({{}, true});
  return spec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_fuzz_seeds <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const std::pair<const char*, std::function<dbwriter::Images()>> seeds[] = {
      {"text-plain", [] { return dbwriter::BuildImages(TextSpec("")); }},
      {"text-enciphered", [] { return dbwriter::BuildImages(TextSpec(kFuzzPassword)); }},
      {"every-type-plain", [] { return dbwriter::BuildImages(EveryTypeSpec("")); }},
      {"every-type-enciphered", [] { return dbwriter::BuildImages(EveryTypeSpec(kFuzzPassword)); }},
      {"short-last-record",
       [] {
         dbwriter::Images images = dbwriter::BuildImages(TextSpec(""));
         images.data.resize(images.data.size() - 10);
         return images;
       }},
      {"stray-bytes",
       [] {
         DatabaseSpec spec = TextSpec("");
         spec.trailingBytes = "xyz";
         return dbwriter::BuildImages(spec);
       }},
      {"memo-cycle",
       [] {
         dbwriter::Images images = dbwriter::BuildImages(EveryTypeSpec(""));
         dbwriter::PutInt32(images.memo, 4 * dbformat::kMemoBlockSize + dbformat::kMemoNextOffset, 2);
         return images;
       }},
  };
  for (const auto& [name, build] : seeds) {
    const dbwriter::Images images = build();
    // Seeds hold the files as stored: enciphered where they have a password.
    const bool enciphered = std::string(name).find("enciphered") != std::string::npos;
    const std::string password = enciphered ? kFuzzPassword : "";
    const FuzzFiles files{dbwriter::Encipher(images.data, password), dbwriter::Encipher(images.memo, password)};
    std::ofstream(folder / name, std::ios::binary) << JoinFuzzInput(files);
  }
  return 0;
}
