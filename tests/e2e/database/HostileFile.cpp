// Writes database files of hostile shapes, sparse so that they stay small
// on disk, for the tests and for measuring by hand:
//   db_hostile_file far-apart <records> <path>    records 2 GB apart
//   db_hostile_file field-count <fields> <path>   a field table of that many
//                                                 descriptors, all zero
//   db_hostile_file wide-text <width> <path>      one record whose Name field
//                                                 is that wide, holding "Wide"
//   db_hostile_file wide-fields <records> <path>  records of 1 KiB whose six
//                                                 catalogue fields are each
//                                                 1 MiB wide from offset 0,
//                                                 with no NUL in reach: that
//                                                 many records read whole, the
//                                                 1,023 after them run past
//                                                 the end
//   db_hostile_file narrow-records <records> <path>
//                                                 that many records of 1 byte,
//                                                 "x", its six catalogue
//                                                 fields all that byte
//   db_hostile_file shared-chain <blocks>:<used> <path>
//                                                 200 records whose memo Name
//                                                 links into one chain of that
//                                                 many blocks, each holding
//                                                 <used> bytes
// Every file has the fields Num and Name (the last two: the six fields of a
// catalogue), and the password given by KARVENLO_PROBE_PASSWORD (else
// "plorkstimb").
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

// The six fields of a catalogue side by side after the deletion mark, all
// text of that width but Name, which may be a memo.
dbwriter::DatabaseSpec CatalogueFields(std::int32_t width, dbformat::FieldType nameType) {
  dbwriter::DatabaseSpec spec;
  spec.password = Password();
  for (const char* name : {"Num", "Type", "FormID", "EDID", "Name", "Flags"}) {
    const bool memo = Text(name) == "Name" && nameType == dbformat::FieldType::Memo;
    spec.fields.push_back({name, memo ? nameType : dbformat::FieldType::Text, memo ? 0 : width});
  }
  return spec;
}

bool WideFields(std::int32_t records, const std::string& path) {
  constexpr std::int32_t kWidth = 1 << 20;
  constexpr std::int32_t kRecordSize = 1024;
  constexpr std::int32_t kRecordsPerWidth = kWidth / kRecordSize;
  dbwriter::DatabaseSpec spec = CatalogueFields(kWidth, dbformat::FieldType::Text);
  for (dbwriter::FieldSpec& field : spec.fields) field.offset = 0;
  spec.recordSize = kRecordSize;
  spec.recordCount = records + kRecordsPerWidth - 1;
  dbwriter::Images images = dbwriter::BuildImages(spec);
  images.data.append(static_cast<std::size_t>(*spec.recordCount) * kRecordSize, 'W');
  return dbwriter::WriteImages(images, path, spec.password);
}

bool NarrowRecords(std::int32_t records, const std::string& path) {
  dbwriter::DatabaseSpec spec = CatalogueFields(1, dbformat::FieldType::Text);
  for (dbwriter::FieldSpec& field : spec.fields) field.offset = 0;
  spec.recordSize = 1;
  spec.recordCount = records;
  dbwriter::Images images = dbwriter::BuildImages(spec);
  images.data.append(static_cast<std::size_t>(records), 'x');
  return dbwriter::WriteImages(images, path, spec.password);
}

// chain: "<blocks>:<used>".
bool SharedChain(const std::string& chain, const std::string& path) {
  constexpr std::int32_t kRecords = 200;
  constexpr std::int32_t kTextWidth = 16;
  // Num, Type, FormID and EDID come before Name.
  constexpr std::size_t kNameOffset = dbwriter::kRecordMarkSize + 4 * kTextWidth;
  const std::size_t colon = chain.find(':');
  if (colon == std::string::npos) return false;
  const auto blocks = static_cast<std::int32_t>(std::stol(chain.substr(0, colon)));
  const auto used = static_cast<std::size_t>(std::stol(chain.substr(colon + 1)));
  dbwriter::DatabaseSpec spec = CatalogueFields(kTextWidth, dbformat::FieldType::Memo);
  for (std::int32_t n = 0; n < kRecords; ++n) spec.records.push_back({{std::to_string(n), "SPEL", "0001", "Edid"}});
  dbwriter::Images images = dbwriter::BuildImages(spec);
  const auto dataStart = static_cast<std::size_t>(dbwriter::DataStart(spec));
  const auto recordSize = static_cast<std::size_t>(dbwriter::RecordSizeOf(spec));
  for (std::size_t n = 0; n < kRecords; ++n)
    dbwriter::PutInt32(images.data, dataStart + n * recordSize + kNameOffset, 1);
  for (std::int32_t block = 1; block <= blocks; ++block) {
    Text bytes(dbformat::kMemoBlockSize, '\0');
    dbwriter::PutInt32(bytes, dbformat::kMemoPreviousOffset, block - 1);
    dbwriter::PutInt32(bytes, dbformat::kMemoNextOffset, block < blocks ? block + 1 : 0);
    dbwriter::PutInt32(bytes, dbformat::kMemoUsedOffset, static_cast<std::int32_t>(used));
    bytes.replace(dbformat::kMemoDataOffset, used, used, 'M');
    images.memo += bytes;
  }
  dbwriter::PutInt32(images.memo, dbformat::kMemoBlockCountOffset, blocks + 1);
  return dbwriter::WriteImages(images, path, spec.password);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr,
                 "usage: db_hostile_file far-apart|field-count|wide-text|wide-fields|narrow-records <number> <path>\n"
                 "       db_hostile_file shared-chain <blocks>:<used> <path>\n");
    return 2;
  }
  const std::string shape = argv[1];
  const std::string argument = argv[2];
  const std::string path = argv[3];
  const auto number = [&argument] { return static_cast<std::int32_t>(std::stol(argument)); };
  bool written = false;
  if (shape == "far-apart") written = FarApart(number(), path);
  if (shape == "field-count") written = FieldCount(number(), path);
  if (shape == "wide-text") written = WideText(number(), path);
  if (shape == "wide-fields") written = WideFields(number(), path);
  if (shape == "narrow-records") written = NarrowRecords(number(), path);
  if (shape == "shared-chain") written = SharedChain(argument, path);
  if (!written) std::fprintf(stderr, "db_hostile_file: cannot write %s\n", path.c_str());
  return written ? 0 : 1;
}
