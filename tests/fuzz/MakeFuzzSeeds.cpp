// make_fuzz_seeds <folder>: the seeds of the database fuzzer, written with the
// database writer: well-formed files of every field type, memo chains over
// several blocks, the damage the open procedure repairs, and the hostile
// shapes a few bytes can describe (a huge field count, a text field
// gigabytes wide, records far apart in a sparse file, memo links past the
// memo file's end, counts larger than the files hold).
#include "FuzzInput.h"
#include "database/ByteOrder.h"
#include "tools/dbwriter/DatabaseWriter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <vector>

using namespace dbformat;
using dbwriter::DatabaseSpec;

namespace {

// The largest value a 32-bit header or descriptor field can hold, written by the patches below as
// a record size and as a field offset.
constexpr std::int32_t kLargestInt32 = std::numeric_limits<std::int32_t>::max();

// A seed as plain images; enciphered with kFuzzPassword when it has one.
struct Seed {
  // Database and memo images as written by the database writer, before any enciphering; main
  // enciphers both only when they are stored.
  dbwriter::Images images;
  // True when the spec had a password; main then enciphers both images with kFuzzPassword, the
  // password the fuzzer tries.
  bool enciphered = false;
  // Carried into FuzzFiles as the byte that makes the fuzzer's database file 2^shift bytes long; 0
  // keeps the file at its own bytes.
  int sparseShift = 0;
};

// Three text fields 4, 12 and 16 wide and four records, the small well-formed base that most
// patched seeds start from.
DatabaseSpec TextSpec(const std::string& password = "") {
  DatabaseSpec spec;
  // Only recorded on the spec; Plain turns a non-empty password into Seed::enciphered, and main
  // does the enciphering.
  spec.password = password;
  spec.fields = {{"Num", FieldType::Text, 4}, {"EDID", FieldType::Text, 12}, {"Name", FieldType::Text, 16}};
  for (int n = 1; n <= 4; ++n) spec.records.push_back({{std::to_string(n), "Edid" + std::to_string(n), "Name"}});
  return spec;
}

// One field of every type, so a walk reads each stored size and conversion at least once.
DatabaseSpec EveryTypeSpec(const std::string& password = "") {
  DatabaseSpec spec;
  spec.password = password;
  spec.fields = {{"B", FieldType::Byte},    {"S", FieldType::Short},    {"I", FieldType::Integer},
                 {"L", FieldType::Long},    {"F", FieldType::Single},   {"D", FieldType::Double},
                 {"G", FieldType::Logical}, {"T", FieldType::DateTime}, {"P", FieldType::SubroutinePointer},
                 {"X", FieldType::Text, 5}, {"Y", FieldType::ByteSet},  {"M", FieldType::Memo}};
  // The 700-byte set and 1100-byte memo value are long enough that the memo value needs a chain of
  // memo blocks, which the memo seeds patch further on.
  spec.records.push_back({{dbwriter::Int8Bytes(1), dbwriter::Int16Bytes(-2), dbwriter::Int32Bytes(3),
                           dbwriter::Int64Bytes(-4), dbwriter::SingleBytes(5.5f), dbwriter::DoubleBytes(6.5),
                           dbwriter::Int8Bytes(1), dbwriter::DoubleBytes(45000.25), dbwriter::Int32Bytes(9), "text",
                           std::string(700, 'y'), std::string(1100, 'm')}});
  spec.records.push_back({{}, true});
  return spec;
}
// Index of "M" in EveryTypeSpec's field list counted from 0 (B is 0, M is 11); it must follow that
// list if fields are added or moved.
constexpr std::size_t kEveryTypeMemoField = 11;

// One memo field, a record per value.
DatabaseSpec MemoSpec(const std::vector<std::string>& values) {
  DatabaseSpec spec;
  spec.fields = {{"M", FieldType::Memo}};
  // Each value becomes a record of its own, in order, so record n's memo link is the n-th in the
  // data image.
  for (const std::string& value : values) spec.records.push_back({{value}});
  return spec;
}

// The four records of TextSpec spread over the largest sparse file.
constexpr std::int32_t kFarApart = ((1 << kLargestSparseShift) - 1024) / 4;

// Images are always built plain; enciphered is true exactly when the spec has a password, and the
// sparse shift stays 0.
Seed Plain(const DatabaseSpec& spec) { return {dbwriter::BuildImages(spec), !spec.password.empty()}; }

// Changes the plain database image of spec before it is stored.
Seed Patched(const DatabaseSpec& spec, const std::function<void(std::string& data)>& patch, int sparseShift = 0) {
  Seed seed = Plain(spec);
  // The patch sees the plain image, so header offsets can be used as they are; main enciphers
  // afterwards, so a patched value is enciphered like the rest.
  patch(seed.images.data);
  seed.sparseShift = sparseShift;
  return seed;
}

// Fields are counted from 0; DescriptorOffset(fieldCount) is the first byte after the descriptor
// table.
std::size_t DescriptorOffset(std::size_t field) { return kDescriptorsOffset + field * kDescriptorSize; }

// Where field's value lies in the first record of a plain image.
std::size_t FirstRecordFieldOffset(const std::string& data, std::size_t field) {
  // Reads the image's own header, so this works only on a plain image and must be called before
  // any patch that changes the field count or offsets.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
  const auto fieldCount = static_cast<std::size_t>(ReadInt32(bytes + kFieldCountOffset));
  // The first record is taken to begin right after the descriptor table; the field's stored offset
  // within its record is added to that.
  return DescriptorOffset(fieldCount) +
         static_cast<std::size_t>(ReadInt32(bytes + DescriptorOffset(field) + kDescriptorFieldOffset));
}

void SetWidth(std::string& data, std::size_t field, std::int32_t width) {
  // Rewrites only the descriptor's width, so the record layout and the written values stay as
  // built.
  dbwriter::PutInt32(data, DescriptorOffset(field) + kDescriptorWidthOffset, width);
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument, the seed folder; anything else gives usage and exit status 2.
  if (argc != 2) {
    std::cerr << "usage: make_fuzz_seeds <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // Seeds are written into the folder whether or not it already exists; files of the same name are
  // overwritten.
  std::filesystem::create_directories(folder);
  // Each seed's name is its file name in the folder; the builders are lambdas, so each seed is
  // built only when the loop reaches it.
  const std::pair<const char*, std::function<Seed()>> seeds[] = {
      {"text-plain", [] { return Plain(TextSpec()); }},
      {"text-enciphered", [] { return Plain(TextSpec(kFuzzPassword)); }},
      {"every-type-plain", [] { return Plain(EveryTypeSpec()); }},
      {"every-type-enciphered", [] { return Plain(EveryTypeSpec(kFuzzPassword)); }},
      {"short-last-record",
       [] { return Patched(TextSpec(), [](std::string& data) { data.resize(data.size() - 10); }); }},
      {"stray-bytes",
       [] {
         // Three bytes after the last record, which the open procedure meets as stray bytes.
         DatabaseSpec spec = TextSpec();
         spec.trailingBytes = "xyz";
         return Plain(spec);
       }},
      {"memo-cycle",
       [] {
         Seed seed = Plain(EveryTypeSpec());
         // Memo block n begins at n * kMemoBlockSize; the next link of block 4 is pointed back at
         // block 2, so following the chain loops.
         dbwriter::PutInt32(seed.images.memo, 4 * kMemoBlockSize + kMemoNextOffset, 2);
         return seed;
       }},
      {"memo-used-past-block",
       [] {
         Seed seed = Plain(EveryTypeSpec());
         // Block 1 claims one byte more than a block's data area holds.
         dbwriter::PutInt32(seed.images.memo, kMemoBlockSize + kMemoUsedOffset, kMemoDataSize + 1);
         return seed;
       }},
      {"memo-link-past-end",
       [] {
         Seed seed = Plain(EveryTypeSpec());
         // The first record's memo link names block 1000, far past the blocks the memo image
         // holds.
         dbwriter::PutInt32(seed.images.data, FirstRecordFieldOffset(seed.images.data, kEveryTypeMemoField), 1000);
         return seed;
       }},
      // A chain longer than its value needs, and records that share one
      // chain (each block belongs to one value).
      {"memo-short-block-before-the-last",
       [] {
         Seed seed = Plain(MemoSpec({std::string(600, 'm')}));
         // A 600-byte value takes more than one block; block 1 now claims one byte less than full
         // although a block follows it.
         dbwriter::PutInt32(seed.images.memo, kMemoBlockSize + kMemoUsedOffset, kMemoDataSize - 1);
         return seed;
       }},
      {"memo-empty-block",
       [] {
         Seed seed = Plain(MemoSpec({"m"}));
         // A chain whose block claims no bytes at all.
         dbwriter::PutInt32(seed.images.memo, kMemoBlockSize + kMemoUsedOffset, 0);
         return seed;
       }},
      {"memo-chain-shared-by-every-record",
       [] {
         // The first record's 1000-byte value takes a chain; the four empty values take none until
         // the loop below links them.
         const DatabaseSpec spec = MemoSpec({std::string(1000, 'm'), "", "", "", ""});
         Seed seed = Plain(spec);
         for (std::size_t record = 1; record < spec.records.size(); ++record) {
           // Records are laid back to back, RecordSizeOf(spec) bytes each, so record n's memo link
           // sits n record sizes after the first one; each gets link 1, the chain of the first
           // record.
           dbwriter::PutInt32(seed.images.data, FirstRecordFieldOffset(seed.images.data, 0) +
                                                    record * static_cast<std::size_t>(dbwriter::RecordSizeOf(spec)),
                              1);
         }
         return seed;
       }},
      {"memo-count-past-end",
       [] {
         Seed seed = Plain(EveryTypeSpec());
         // The memo header claims 1000 blocks, far more than the file holds.
         dbwriter::PutInt32(seed.images.memo, kMemoBlockCountOffset, 1000);
         return seed;
       }},
      {"record-count-past-end",
       [] {
         // One million records claimed against four written.
         return Patched(TextSpec(), [](std::string& data) { dbwriter::PutInt32(data, kRecordCountOffset, 1000000); });
       }},
      {"record-count-negative",
       [] { return Patched(TextSpec(), [](std::string& data) { dbwriter::PutInt32(data, kRecordCountOffset, -1); }); }},
      {"record-size-largest",
       [] {
         // Each record claimed to be the largest 32-bit size, so any record after the first lies
         // past any file.
         return Patched(TextSpec(),
                        [](std::string& data) { dbwriter::PutInt32(data, kRecordSizeOffset, kLargestInt32); });
       }},
      {"field-offset-largest",
       [] {
         return Patched(TextSpec(), [](std::string& data) {
           // Field 1 (EDID) claimed to lie at the largest 32-bit offset within its record.
           dbwriter::PutInt32(data, DescriptorOffset(1) + kDescriptorFieldOffset, kLargestInt32);
         });
       }},
      {"field-count-huge",
       [] {
         // Fifty million descriptors claimed in a 2^30-byte sparse file: beyond the written bytes
         // they read as the hole's zeros.
         return Patched(
             TextSpec(), [](std::string& data) { dbwriter::PutInt32(data, kFieldCountOffset, 50000000); },
             kLargestSparseShift);
       }},
      {"field-table-fills-sparse-file",
       [] {
         // As many descriptors as fit between the start of the table and the end of the 2^30-byte
         // file, so the table exactly fills it.
         constexpr auto kFields =
             static_cast<std::int32_t>(((1u << kLargestSparseShift) - kDescriptorsOffset) / kDescriptorSize);
         return Patched(
             TextSpec(), [](std::string& data) { dbwriter::PutInt32(data, kFieldCountOffset, kFields); },
             kLargestSparseShift);
       }},
      // Values that run on into the records after their own.
      {"text-wider-than-its-record",
       [] {
         DatabaseSpec spec;
         spec.fields = {{"N", FieldType::Text, 8, 0}};
         spec.recordSize = 4;
         spec.records = {{{"abcd"}}, {{"efgh"}}, {{"ijkl"}}};
         return Plain(spec);
       }},
      {"text-2gb-wide", [] { return Patched(TextSpec(), [](std::string& data) { SetWidth(data, 2, 2000000000); }); }},
      {"text-2gb-wide-sparse",
       [] {
         // Field 2 ("Name") claimed 2,000,000,000 bytes wide; unlike the seed above, the file is
         // sparse, so reads run through zeros rather than ending at the bytes.
         return Patched(
             TextSpec(), [](std::string& data) { SetWidth(data, 2, 2000000000); }, kLargestSparseShift);
       }},
      {"text-half-the-sparse-file-wide",
       [] {
         // 1 << 29 bytes, half of the 2^30-byte file, so the field fits inside the sparse file.
         return Patched(
             TextSpec(), [](std::string& data) { SetWidth(data, 2, 1 << (kLargestSparseShift - 1)); },
             kLargestSparseShift);
       }},
      {"records-far-apart-sparse-plain",
       [] {
         // Record size (2^30 − 1024) / 4 = 268,435,200: four records take 1,073,740,800 bytes,
         // which with the header's first 1024 bytes stays within the 1,073,741,824-byte sparse
         // file.
         return Patched(
             TextSpec(), [](std::string& data) { dbwriter::PutInt32(data, kRecordSizeOffset, kFarApart); },
             kLargestSparseShift);
       }},
      {"records-far-apart-sparse-enciphered",
       [] {
         // The same layout enciphered: the patch goes into the plain image before Encipher, and
         // reading the far records needs keystream far along the file.
         return Patched(
             TextSpec(kFuzzPassword), [](std::string& data) { dbwriter::PutInt32(data, kRecordSizeOffset, kFarApart); },
             kLargestSparseShift);
       }},
  };
  for (const auto& [name, build] : seeds) {
    const Seed seed = build();
    // Seeds hold the files as stored: enciphered where they have a password.
    const std::string password = seed.enciphered ? kFuzzPassword : "";
    const FuzzFiles files{dbwriter::Encipher(seed.images.data, password),
                          dbwriter::Encipher(seed.images.memo, password), seed.sparseShift};
    // JoinFuzzInput puts the database file's length and the sparse shift in front, the layout
    // SplitFuzzInput reads back.
    std::ofstream(folder / name, std::ios::binary) << JoinFuzzInput(files);
  }
  return 0;
}
