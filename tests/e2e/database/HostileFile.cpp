// Writes database files of hostile shapes, sparse so that they stay small
// on disk, for the tests and for measuring by hand:
//   db_hostile_file far-apart <records> <path>    records 2 GB apart
//   db_hostile_file field-count <fields> <path>   a field table of that many
//                                                 descriptors, all zero
//   db_hostile_file wide-text <width> <path>      one record whose Name field
//                                                 is that wide, holding "Wide"
// Every file has the fields Num and Name, and the password given by
// KARVENLO_PROBE_PASSWORD (else "plorkstimb").
#include "database/CipherFile.h"
#include "database/DatabaseFormat.h"
#include "platform/WinFile.h"
#include "tools/dbwriter/DatabaseWriter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr const char* kNoSparseFile = "no sparse file of";

Text Password() {
  const char* given = std::getenv("KARVENLO_PROBE_PASSWORD");
  return given != nullptr ? given : "plorkstimb";
}

dbwriter::DatabaseSpec NumAndName(std::int32_t nameWidth) {
  dbwriter::DatabaseSpec spec;
  spec.password = Password();
  spec.fields = {{"Num", dbformat::FieldType::Text, 8}, {"Name", dbformat::FieldType::Text, nameWidth}};
  return spec;
}

// The head of the file (header and field table) written plain-sized, then the
// file made as long as length without writing the rest. A file system that
// keeps no holes (NTFS without the sparse flag, Wine's view of any) may
// refuse the length: that is said on standard output, for the tests.
bool WriteSparse(const dbwriter::DatabaseSpec& spec, std::int64_t length, const std::string& path) {
  if (!dbwriter::WriteDatabase(spec, path)) return false;
  std::error_code error;
  std::filesystem::resize_file(path, static_cast<std::uintmax_t>(length), error);
  if (error) std::printf("%s %lld bytes\n", kNoSparseFile, static_cast<long long>(length));
  return !error;
}

bool WriteAt(const std::string& path, std::int64_t position, const Text& bytes) {
  CipherFile file(Password());
  return file.Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE) &&
         file.WriteAt(position, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

Text Padded(const Text& text, std::size_t width) { return text + Text(width - text.size(), '\0'); }

bool FarApart(std::int32_t records, const std::string& path) {
  dbwriter::DatabaseSpec spec = NumAndName(16);
  constexpr std::int32_t kRecordSize = 2147483647;  // the largest: records 2 GB apart
  spec.recordSize = kRecordSize;
  spec.recordCount = records;
  const std::int64_t dataStart = dbwriter::DataStart(spec);
  if (!WriteSparse(spec, dataStart + std::int64_t{records} * kRecordSize, path)) return false;
  for (std::int32_t n = 0; n < records; ++n) {
    const Text num = std::to_string(n);
    const Text record = Padded("", dbwriter::kRecordMarkSize) + Padded(num, 8) + Padded("Name " + num, 16);
    if (!WriteAt(path, dataStart + std::int64_t{n} * kRecordSize, record)) return false;
  }
  return true;
}

bool FieldCount(std::int32_t fields, const std::string& path) {
  dbwriter::DatabaseSpec spec = NumAndName(16);
  spec.recordSize = 28;
  spec.recordCount = 0;
  if (!WriteSparse(spec, dbwriter::DataStart(spec), path)) return false;
  // The count and a table as long as it says, zero past the two real fields.
  Text count(4, '\0');
  dbwriter::PutInt32(count, 0, fields);
  const std::int64_t length =
      static_cast<std::int64_t>(dbformat::kDescriptorsOffset) + std::int64_t{dbformat::kDescriptorSize} * fields;
  std::error_code error;
  std::filesystem::resize_file(path, static_cast<std::uintmax_t>(length), error);
  return !error && WriteAt(path, dbformat::kFieldCountOffset, count);
}

bool WideText(std::int32_t width, const std::string& path) {
  dbwriter::DatabaseSpec spec = NumAndName(width);
  spec.recordCount = 1;
  const std::int64_t dataStart = dbwriter::DataStart(spec);
  if (!WriteSparse(spec, dataStart + dbwriter::RecordSizeOf(spec), path)) return false;
  const Text head = Padded("", dbwriter::kRecordMarkSize) + Padded("1", 8) + "Wide";
  return WriteAt(path, dataStart, head + Text(1, '\0'));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: db_hostile_file far-apart|field-count|wide-text <number> <path>\n");
    return 2;
  }
  const std::string shape = argv[1];
  const auto number = static_cast<std::int32_t>(std::stol(argv[2]));
  const std::string path = argv[3];
  bool written = false;
  if (shape == "far-apart") written = FarApart(number, path);
  if (shape == "field-count") written = FieldCount(number, path);
  if (shape == "wide-text") written = WideText(number, path);
  if (!written) std::fprintf(stderr, "db_hostile_file: cannot write %s\n", path.c_str());
  return written ? 0 : 1;
}
