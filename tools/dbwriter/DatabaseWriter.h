// Writes record-database files and their memo files, for tests, fuzz seeds,
// benchmarks and the demo catalogues. It can write well-formed files and
// damaged ones: every header number can be given, and the plain images can
// be changed byte by byte before they are enciphered and written.
// Never linked into the program: the program itself creates no database.
#pragma once

#include "database/DatabaseFormat.h"
#include "runtime/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dbwriter {

struct FieldSpec {
  Text name;
  dbformat::FieldType type = dbformat::FieldType::Text;
  std::int32_t width = 0;    // text fields
  std::int32_t offset = -1;  // -1: right after the previous field
};

struct Record {
  // One entry per field: the bytes stored in the record (cut or zero-padded
  // to the stored size), or for byte sets and memos the value kept in the
  // memo file (empty: block number 0).
  std::vector<Text> values;
  bool deleted = false;  // a negative number in the record's first 4 bytes
};

struct DatabaseSpec {
  std::vector<FieldSpec> fields;
  std::vector<Record> records;
  Text password;  // non-empty: a "WCDB" file, enciphered
  std::int32_t version = dbformat::kFormatVersion;
  std::optional<std::int32_t> recordCount;  // default: the records given
  std::int32_t countCompanion = 1;
  std::optional<std::int32_t> recordSize;  // default: the fields' extent
  std::optional<Text> storedCheckText;     // 33 bytes at offset 28; default: computed
  Text trailingBytes;                      // stray bytes after the last record
  std::int32_t memoVersion = dbformat::kFormatVersion;
};

// The records begin with the 4-byte deletion mark; fields follow it.
inline constexpr std::int32_t kRecordMarkSize = 4;

// Plain (deciphered) images of the two files; memo is empty when no field
// keeps its values in the memo file.
struct Images {
  Text data;
  Text memo;
};

Images BuildImages(const DatabaseSpec& spec);

// The images, given a new write stamp and enciphered with the password
// (plain when it is empty), written to path (ANSI, as the engine opens it:
// AnsiCodePage.h) and, when there is a memo image, to its memo file path. Existing files are replaced whole
// (FileReplacement.h), never rewritten in place. False when a file could not
// be written or replaced, with *why (when given) telling what failed and
// what was left as it was.
bool WriteImages(Images images, const Text& path, const Text& password, std::string* why = nullptr);
bool WriteDatabase(const DatabaseSpec& spec, const Text& path, std::string* why = nullptr);

// The write stamp in an image's header (the same offset in both files).
void PutWriteStamp(Text& image, std::uint64_t stamp);

// The bytes of an image as stored: the page cipher applied.
Text Encipher(Text image, const Text& password);

// The position of record i and of the data start in an image of spec.
std::int64_t DataStart(const DatabaseSpec& spec);
std::int32_t RecordSizeOf(const DatabaseSpec& spec);

// Stored forms of the fixed-size types.
Text Int8Bytes(std::uint8_t value);
Text Int16Bytes(std::int16_t value);
Text Int32Bytes(std::int32_t value);
Text Int64Bytes(std::int64_t value);
Text SingleBytes(float value);
Text DoubleBytes(double value);

// Overwrites 4 bytes of an image with a little-endian number.
void PutInt32(Text& image, std::size_t offset, std::int32_t value);

}  // namespace dbwriter
