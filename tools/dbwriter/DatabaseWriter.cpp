/*
 * The writer builds byte images of a table file, plus a memo file when any field is a memo type,
 * from a DatabaseSpec. It then stamps them, enciphers them and replaces the files on disk.
 * BuildImages lays out the header, one descriptor per field, and the fixed-size records, appending
 * memo values as linked block chains. Optional spec members (recordCount, recordSize,
 * storedCheckText, a field's offset) replace the values it would otherwise derive. WriteImages
 * gives the data image and the memo image the same nonzero stamp before enciphering both.
 */
#include "tools/dbwriter/DatabaseWriter.h"

#include "tools/dbwriter/FileReplacement.h"

#include "database/CheckText.h"
#include "database/DatabaseNames.h"
#include "database/PageCipher.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace dbformat;

namespace dbwriter {

namespace {

template <typename Value>
Text BytesOf(Value value) {
  Text bytes(sizeof value, '\0');
  std::memcpy(bytes.data(), &value, sizeof value);  // the host is little-endian
  return bytes;
}

// A field with a non-negative offset keeps it, and every other field follows the end of the
// previous one, starting after the record mark. If a field set at offset 100 has a stored size of
// 20, the next unset field goes to 120.
std::vector<std::int32_t> FieldOffsets(const DatabaseSpec& spec) {
  std::vector<std::int32_t> offsets;
  std::int32_t next = kRecordMarkSize;
  for (const FieldSpec& field : spec.fields) {
    const std::int32_t offset = field.offset >= 0 ? field.offset : next;
    offsets.push_back(offset);
    next = offset + static_cast<std::int32_t>(StoredSize(field.type, field.width));
  }
  return offsets;
}

// Appends a value's chain of blocks to the memo image; its first block.
std::int32_t AppendMemoChain(Text& memo, const Text& value) {
  // Block 0 is the memo header block, so 0 can stand for "no chain".
  if (value.empty()) return 0;
  // The image always holds whole blocks, so its size divided by the block size is the next block's
  // number.
  const auto first = static_cast<std::int32_t>(memo.size() / kMemoBlockSize);
  // Each block holds up to kMemoDataSize bytes, and the blocks are consecutive, so the links are
  // block-1 and block+1. A first previous link or a last next link is 0. A value of 2.5 data sizes
  // takes three blocks, the last half used.
  for (std::size_t done = 0; done < value.size(); done += kMemoDataSize) {
    const auto block = static_cast<std::int32_t>(memo.size() / kMemoBlockSize);
    const std::size_t used = std::min(kMemoDataSize, value.size() - done);
    const bool last = done + used == value.size();
    Text bytes(kMemoBlockSize, '\0');
    PutInt32(bytes, kMemoPreviousOffset, block == first ? 0 : block - 1);
    PutInt32(bytes, kMemoNextOffset, last ? 0 : block + 1);
    PutInt32(bytes, kMemoUsedOffset, static_cast<std::int32_t>(used));
    bytes.replace(kMemoDataOffset, used, value, done, used);
    memo += bytes;
  }
  return first;
}

}  // namespace

Text Int8Bytes(std::uint8_t value) { return BytesOf(value); }
Text Int16Bytes(std::int16_t value) { return BytesOf(value); }
Text Int32Bytes(std::int32_t value) { return BytesOf(value); }
Text Int64Bytes(std::int64_t value) { return BytesOf(value); }
Text SingleBytes(float value) { return BytesOf(value); }
Text DoubleBytes(double value) { return BytesOf(value); }

void PutInt32(Text& image, std::size_t offset, std::int32_t value) { image.replace(offset, 4, Int32Bytes(value)); }

std::int64_t DataStart(const DatabaseSpec& spec) {
  return static_cast<std::int64_t>(kDescriptorsOffset + kDescriptorSize * spec.fields.size());
}

// An explicit size wins. Otherwise the size is the furthest end of any field, and at least the
// record mark. Taking the maximum means explicit offsets out of order cannot shrink it.
std::int32_t RecordSizeOf(const DatabaseSpec& spec) {
  if (spec.recordSize) return *spec.recordSize;
  const std::vector<std::int32_t> offsets = FieldOffsets(spec);
  std::int32_t size = kRecordMarkSize;
  for (std::size_t n = 0; n < spec.fields.size(); ++n) {
    const FieldSpec& field = spec.fields[n];
    size = std::max(size, offsets[n] + static_cast<std::int32_t>(StoredSize(field.type, field.width)));
  }
  return size;
}

Images BuildImages(const DatabaseSpec& spec) {
  Images images;
  const std::vector<std::int32_t> offsets = FieldOffsets(spec);
  const std::int32_t recordSize = RecordSizeOf(spec);

  Text& data = images.data;
  data.assign(kHeaderSize, '\0');
  data.replace(0, kKindSize, spec.password.empty() ? kPlainKind : kEncipheredKind);
  PutInt32(data, kVersionOffset, spec.version);
  PutInt32(data, kRecordCountOffset, spec.recordCount.value_or(static_cast<std::int32_t>(spec.records.size())));
  PutInt32(data, kCountCompanionOffset, spec.countCompanion);
  PutInt32(data, kRecordSizeOffset, recordSize);
  // The check text carries a terminating NUL and is empty for a plain file, unless the spec gives
  // stored bytes.
  const Text checkText =
      spec.storedCheckText.value_or(spec.password.empty() ? Text() : MakeCheckText(spec.password) + '\0');
  data.replace(kCheckTextOffset, checkText.size(), checkText);

  data += Int32Bytes(static_cast<std::int32_t>(spec.fields.size()));
  bool hasMemo = false;
  for (std::size_t n = 0; n < spec.fields.size(); ++n) {
    const FieldSpec& field = spec.fields[n];
    Text descriptor(kDescriptorSize, '\0');
    // A name is cut at kDescriptorNameSize bytes, and the rest of the descriptor stays NUL.
    descriptor.replace(0, std::min(field.name.size(), kDescriptorNameSize), field.name, 0, kDescriptorNameSize);
    PutInt32(descriptor, kDescriptorTypeOffset, static_cast<std::int32_t>(field.type));
    PutInt32(descriptor, kDescriptorFieldOffset, offsets[n]);
    PutInt32(descriptor, kDescriptorWidthOffset, field.width);
    data += descriptor;
    hasMemo = hasMemo || IsMemoType(field.type);
  }

  if (hasMemo) {
    images.memo.assign(kMemoBlockSize, '\0');
    images.memo.replace(0, kKindSize, kMemoKind);
    PutInt32(images.memo, kVersionOffset, spec.memoVersion);
  }
  for (const Record& record : spec.records) {
    Text bytes(static_cast<std::size_t>(recordSize), '\0');
    // -1 in the first four bytes marks the record deleted.
    if (record.deleted) bytes.replace(0, 4, Int32Bytes(-1));
    // Missing values leave their fields zeroed, and extra values are ignored.
    for (std::size_t n = 0; n < spec.fields.size() && n < record.values.size(); ++n) {
      const FieldSpec& field = spec.fields[n];
      // A memo field stores its chain's first block number. The chains are appended in record
      // order.
      const Text stored =
          IsMemoType(field.type) ? Int32Bytes(AppendMemoChain(images.memo, record.values[n])) : record.values[n];
      const auto start = static_cast<std::size_t>(offsets[n]);
      const auto size = static_cast<std::size_t>(StoredSize(field.type, field.width));
      // A field can start past the record when recordSize is given explicitly. It is then skipped,
      // and the kept bytes are cut to the field, the value and the record's end.
      if (start >= bytes.size()) continue;
      const std::size_t kept = std::min({size, stored.size(), bytes.size() - start});
      bytes.replace(start, kept, stored, 0, kept);
    }
    data += bytes;
  }
  data += spec.trailingBytes;
  // The block count is written only after every chain has been appended.
  if (hasMemo)
    PutInt32(images.memo, kMemoBlockCountOffset, static_cast<std::int32_t>(images.memo.size() / kMemoBlockSize));
  return images;
}

// The page cipher runs over the whole image from position 0, header included. An empty password
// returns the image untouched.
Text Encipher(Text image, const Text& password) {
  if (password.empty()) return image;
  const PasswordKey key(password);
  ApplyPageCipher(key.schedule, key.checkText, 0, reinterpret_cast<std::uint8_t*>(image.data()), image.size());
  return image;
}

void PutWriteStamp(Text& image, std::uint64_t stamp) {
  // The stamp is written low byte first into kWriteStampSize bytes.
  for (std::size_t n = 0; n < kWriteStampSize; ++n) image[kWriteStampOffset + n] = static_cast<char>(stamp >> (8 * n));
}

bool WriteImages(Images images, const Text& path, const Text& password, std::string* why) {
  // The generator is seeded once per process. Both images get the same stamp, and it is written
  // before enciphering.
  static std::mt19937_64 numbers{std::random_device{}()};
  std::uint64_t stamp = 0;
  while (stamp == 0) stamp = numbers();  // 0 is the stamp of files made without one
  PutWriteStamp(images.data, stamp);
  if (!images.memo.empty()) PutWriteStamp(images.memo, stamp);

  std::vector<NewFile> files{{path, Encipher(std::move(images.data), password)}};
  if (!images.memo.empty()) files.push_back({MemoFilePath(path), Encipher(std::move(images.memo), password)});
  // This gives ReplaceFiles a message target even when the caller passes none.
  std::string ignored;
  return ReplaceFiles(files, why != nullptr ? why : &ignored);
}

bool WriteDatabase(const DatabaseSpec& spec, const Text& path, std::string* why) {
  return WriteImages(BuildImages(spec), path, spec.password, why);
}

}  // namespace dbwriter
