// The record-database file format.
//
// A database file is a header, a table of named and typed fields, and a run
// of fixed-size records. Numbers are little-endian; integers are signed
// 32-bit unless noted. Offsets count from the start of the file and are the
// same in the stored (enciphered) file and in its deciphered image.
//
// Header, 112 bytes at offset 0:
//
//   Offset  Width  Content
//   ------  -----  --------------------------------------------------------
//      0       4   kind: "WEDB" without a password, "WCDB" with one; plain
//      4       4   format version, 0x10000; a larger one is refused
//      8       8   write stamp (below); 0 in files made without one
//     16       4   record count, >= 0
//     20       4   a number that must be >= 1; nothing else uses it
//     24       4   record size in bytes, >= 1
//     28      33   password check text: 32 characters and a zero byte
//     61      51   not interpreted
//
// Field table: the field count n (>= 1) at offset 112, then n descriptors of
// 72 bytes each from offset 116. Records start at 116 + 72 * n (the data
// start); record i (from 0) takes the record-size bytes from data start +
// i * record size. A record whose first 4 bytes are negative is marked
// deleted; nothing here sets or tests the mark.
//
// Field descriptor, 72 bytes:
//
//   Offset  Width  Content
//   ------  -----  --------------------------------------------------------
//      0      20   name, zero-terminated within the first 17 bytes
//     20       4   field type, 1..12 (FieldType)
//     24       4   offset of the field inside a record, >= 0
//     28       4   width in bytes; read, and >= 1, for text fields only
//     32      40   not interpreted
//
// A field lies wholly inside its record: offset + stored size <= record size.
//
// Memo file (one whenever some field has type 11 or 12): the database path
// with the extension "EDT", made of 512-byte blocks; block b takes offsets
// b * 512 .. b * 512 + 511. Block 0 begins with the memo header:
//
//   Offset  Width  Content
//   ------  -----  --------------------------------------------------------
//      0       4   kind: "WEDT"
//      4       4   format version; equals the database header's
//      8       8   write stamp; equals the database header's
//     16       4   number of blocks, block 0 included; >= 1
//     20       4   number of free blocks; 0 .. block count - 1
//     24       4   first block of the free chain, 0 for none; 0 .. count - 1
//     28       4   not interpreted
//
// Memo block (blocks 1 and up):
//
//   Offset  Width  Content
//   ------  -----  --------------------------------------------------------
//      0       4   previous block of the chain; 0 in the first
//      4       4   next block of the chain; 0 in the last
//      8       4   bytes used: 1..500 in a value's block, 0 in a free block
//     12     500   data; the bytes after the used ones are zero
//
// A memo value is the used bytes of its chain's blocks, joined in order.
//
// Write stamp: the writer gives the two files of one write the same 8
// bytes, which no other write gives them (bytes that the format leaves
// uninterpreted, so other readers pass over them). A database file and a
// memo file whose stamps differ belong to different writes: an open that
// finds them paired has met a rewrite between its two opens.
//
// Page cipher (files opened with a non-empty password, both files alike):
// page n is the 4096 bytes from 4096 * n; its page word is bytes 4n..4n+3 of
// the RC4 keystream keyed with the password; its page key is the page word,
// the 32-character check text, and (page word XOR n) little-endian; the byte
// at offset x >= 4 is XORed with byte (x mod 4096) of the RC4 keystream keyed
// with the page key, after its first 36 bytes. Offsets 0..3 stay plain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dbformat {

inline constexpr std::string_view kPlainKind = "WEDB";
inline constexpr std::string_view kEncipheredKind = "WCDB";
inline constexpr std::string_view kMemoKind = "WEDT";
inline constexpr std::size_t kKindSize = 4;
inline constexpr std::int32_t kFormatVersion = 0x10000;

inline constexpr std::size_t kHeaderSize = 112;
inline constexpr std::size_t kVersionOffset = 4;
inline constexpr std::size_t kWriteStampOffset = 8;  // in both headers
inline constexpr std::size_t kWriteStampSize = 8;
inline constexpr std::size_t kRecordCountOffset = 16;
inline constexpr std::size_t kCountCompanionOffset = 20;  // the number that must be >= 1
inline constexpr std::size_t kRecordSizeOffset = 24;
inline constexpr std::size_t kCheckTextOffset = 28;
inline constexpr std::size_t kCheckTextLength = 32;  // followed by a zero byte
// CountRecords reads the count and the number after it in one read.
inline constexpr std::size_t kRecordCountReadSize = 8;

inline constexpr std::size_t kFieldCountOffset = 112;
inline constexpr std::size_t kDescriptorsOffset = 116;
inline constexpr std::size_t kDescriptorSize = 72;
inline constexpr std::size_t kDescriptorNameSize = 20;
// A name's zero byte must lie within this many bytes, so names have <= 16.
inline constexpr std::size_t kNameTerminatorLimit = 17;
inline constexpr std::size_t kDescriptorTypeOffset = 20;
inline constexpr std::size_t kDescriptorFieldOffset = 24;
inline constexpr std::size_t kDescriptorWidthOffset = 28;

inline constexpr std::size_t kMemoHeaderSize = 32;
inline constexpr std::size_t kMemoBlockCountOffset = 16;
inline constexpr std::size_t kMemoFreeCountOffset = 20;
inline constexpr std::size_t kMemoFirstFreeOffset = 24;
inline constexpr std::size_t kMemoBlockSize = 512;
inline constexpr std::size_t kMemoPreviousOffset = 0;
inline constexpr std::size_t kMemoNextOffset = 4;
inline constexpr std::size_t kMemoUsedOffset = 8;
inline constexpr std::size_t kMemoDataOffset = 12;
inline constexpr std::size_t kMemoDataSize = 500;

inline constexpr std::size_t kPageSize = 4096;
inline constexpr std::size_t kPlainPrefixSize = 4;  // the kind is never enciphered
inline constexpr std::size_t kPageKeySize = 40;
inline constexpr std::size_t kPageKeystreamSkip = 36;  // page keystream bytes thrown away
inline constexpr std::size_t kPageWordSize = 4;

// "The whole file" of a whole-file lock: the largest signed 32-bit length.
inline constexpr std::uint32_t kWholeFileLockLength = 2147483647;

enum class FieldType : std::int32_t {
  Byte = 1,
  Short = 2,
  Integer = 3,
  Long = 4,
  Single = 5,
  Double = 6,
  Logical = 7,
  DateTime = 8,
  SubroutinePointer = 9,
  Text = 10,
  ByteSet = 11,
  Memo = 12,
};
inline constexpr std::int32_t kFirstFieldType = 1;
inline constexpr std::int32_t kLastFieldType = 12;

// OLE Automation dates outside this range are clamped into it when read.
inline constexpr double kEarliestDate = -657434.0;
inline constexpr double kLatestDate = 2958465.0;

// Bytes a field of this type occupies in a record (text: its width).
inline constexpr std::int64_t StoredSize(FieldType type, std::int32_t width) {
  switch (type) {
    case FieldType::Byte:
    case FieldType::Logical: return 1;
    case FieldType::Short: return 2;
    case FieldType::Integer:
    case FieldType::Single:
    case FieldType::SubroutinePointer:
    case FieldType::ByteSet:
    case FieldType::Memo: return 4;
    case FieldType::Long:
    case FieldType::Double:
    case FieldType::DateTime: return 8;
    case FieldType::Text: return width;
  }
  return 0;
}

inline constexpr bool IsMemoType(FieldType type) { return type == FieldType::ByteSet || type == FieldType::Memo; }

}  // namespace dbformat
