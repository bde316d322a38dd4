#include "tools/dbwriter/DatabaseWriter.h"

#include "database/CheckText.h"
#include "database/DatabaseNames.h"
#include "database/PageCipher.h"
#include "platform/AnsiCodePage.h"
#include "platform/WinFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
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
  if (value.empty()) return 0;
  const auto first = static_cast<std::int32_t>(memo.size() / kMemoBlockSize);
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

bool WriteFile(const std::filesystem::path& path, const Text& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return static_cast<bool>(file);
}

// A name beside the file, in its folder, that no other writer picks.
std::filesystem::path NameBeside(const std::filesystem::path& path) {
  static std::mt19937_64 numbers{std::random_device{}()};
  return path.string() + ".new-" + std::to_string(numbers());
}

// How long a writer waits for a reader's open to let go of the file: an open
// holds the whole-file lock for its checks only, a few milliseconds.
constexpr win::DWORD kReaderLockWait = 10000;
constexpr win::DWORD kLockRetryPause = 5;

// The whole-file lock that the engine's open takes on an existing file,
// held for the life of the object; no lock for a file not there yet.
class WholeFileLock {
 public:
  explicit WholeFileLock(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) {
      taken_ = true;
      return;
    }
    const std::string name = win::FileSystemToAnsi(path.string());
    handle_ = win::CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) return;
    const win::DWORD start = win::GetTickCount();
    while (!(taken_ = win::LockFile(handle_, 0, 0, kWholeFileLockLength, 0) != 0) &&
           win::GetTickCount() - start < kReaderLockWait) {
      win::Sleep(kLockRetryPause);
    }
  }
  ~WholeFileLock() {
    if (handle_ != INVALID_HANDLE_VALUE) win::CloseHandle(handle_);  // and its lock with it
  }
  WholeFileLock(const WholeFileLock&) = delete;
  WholeFileLock& operator=(const WholeFileLock&) = delete;

  bool Taken() const { return taken_; }

  // Writes the file anew through the locking handle, the one handle that
  // may write inside the locked range.
  bool Overwrite(const Text& bytes) {
    if (handle_ == INVALID_HANDLE_VALUE) return false;
    win::DWORD written = 0;
    return win::SetFilePointer(handle_, 0, nullptr, FILE_BEGIN) == 0 &&
           win::WriteFile(handle_, bytes.data(), static_cast<win::DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size() && win::SetEndOfFile(handle_);
  }

 private:
  win::HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool taken_ = false;
};

// The files are written whole beside their targets, then renamed over them
// while the database file is locked as an open locks it. A reader thus
// opens the old files or the new ones, never a file half written: an open
// that met a short file would lower its record count and cut it for good.
// Readers that have the old files open keep reading them unchanged.
bool ReplaceFiles(const std::vector<std::pair<std::filesystem::path, Text>>& files) {
  std::vector<std::filesystem::path> written;
  const auto removeWritten = [&] {
    std::error_code ignored;
    for (const auto& path : written) std::filesystem::remove(path, ignored);
  };
  for (const auto& [target, bytes] : files) {
    written.push_back(NameBeside(target));
    if (!WriteFile(written.back(), bytes)) {
      removeWritten();
      return false;
    }
  }
  WholeFileLock lock(files.front().first);
  if (!lock.Taken()) {
    removeWritten();
    return false;
  }
  // The memo file first: a reader that opens the new database file finds
  // its memo file already in place.
  // Windows renames nothing over a file that is open, this lock's handle
  // included: there the files are written anew in place while the lock
  // keeps opens out (a reader already past its open may then see the
  // change).
  bool replaced = true;
  for (std::size_t n = files.size(); n-- > 0 && replaced;) {
    std::error_code error;
    std::filesystem::rename(written[n], files[n].first, error);
    if (error) replaced = n == 0 ? lock.Overwrite(files[n].second) : WriteFile(files[n].first, files[n].second);
  }
  removeWritten();
  return replaced;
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
  const Text checkText =
      spec.storedCheckText.value_or(spec.password.empty() ? Text() : MakeCheckText(spec.password) + '\0');
  data.replace(kCheckTextOffset, checkText.size(), checkText);

  data += Int32Bytes(static_cast<std::int32_t>(spec.fields.size()));
  bool hasMemo = false;
  for (std::size_t n = 0; n < spec.fields.size(); ++n) {
    const FieldSpec& field = spec.fields[n];
    Text descriptor(kDescriptorSize, '\0');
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
    if (record.deleted) bytes.replace(0, 4, Int32Bytes(-1));
    for (std::size_t n = 0; n < spec.fields.size() && n < record.values.size(); ++n) {
      const FieldSpec& field = spec.fields[n];
      const Text stored =
          IsMemoType(field.type) ? Int32Bytes(AppendMemoChain(images.memo, record.values[n])) : record.values[n];
      const auto start = static_cast<std::size_t>(offsets[n]);
      const auto size = static_cast<std::size_t>(StoredSize(field.type, field.width));
      if (start >= bytes.size()) continue;
      const std::size_t kept = std::min({size, stored.size(), bytes.size() - start});
      bytes.replace(start, kept, stored, 0, kept);
    }
    data += bytes;
  }
  data += spec.trailingBytes;
  if (hasMemo)
    PutInt32(images.memo, kMemoBlockCountOffset, static_cast<std::int32_t>(images.memo.size() / kMemoBlockSize));
  return images;
}

Text Encipher(Text image, const Text& password) {
  if (password.empty()) return image;
  const PasswordKey key(password);
  ApplyPageCipher(key.schedule, key.checkText, 0, reinterpret_cast<std::uint8_t*>(image.data()), image.size());
  return image;
}

bool WriteImages(const Images& images, const Text& path, const Text& password) {
  std::vector<std::pair<std::filesystem::path, Text>> files{{path, Encipher(images.data, password)}};
  if (!images.memo.empty()) files.emplace_back(MemoFilePath(path), Encipher(images.memo, password));
  return ReplaceFiles(files);
}

bool WriteDatabase(const DatabaseSpec& spec, const Text& path) {
  return WriteImages(BuildImages(spec), path, spec.password);
}

}  // namespace dbwriter
