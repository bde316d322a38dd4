// The file object through which both files of a database are read and
// written. With a password, reads decipher exactly the bytes that came back
// and writes encipher a copy of the caller's bytes; without one it is a
// plain file. Seeking, length, cutting, locking and closing are plain.
// Every call that fails leaves the system's error in win::GetLastError().
#pragma once

#include "database/PageCipher.h"
#include "platform/WinTypes.h"
#include "runtime/Text.h"

#include <cstdint>
#include <memory>

class CipherFile {
 public:
  explicit CipherFile(const Text& password);
  ~CipherFile();
  CipherFile(const CipherFile&) = delete;
  CipherFile& operator=(const CipherFile&) = delete;

  // An existing file, with CreateFileA's access and share flags.
  bool Open(const Text& path, win::DWORD access, win::DWORD shareFlags);
  bool IsOpen() const;
  // Whether the bytes before end can be read (always without a password).
  bool Reaches(std::int64_t end) const {
    return keystreams_ == nullptr || static_cast<std::uint64_t>(end) <= kLargestEncipheredOffset;
  }
  bool Close();

  bool Seek(std::int64_t position);
  bool Read(void* bytes, std::uint32_t count, std::uint32_t* got);
  bool Write(const void* bytes, std::uint32_t count);
  bool ReadAt(std::int64_t position, void* bytes, std::uint32_t count, std::uint32_t* got) {
    return Seek(position) && Read(bytes, count, got);
  }
  bool WriteAt(std::int64_t position, const void* bytes, std::uint32_t count) {
    return Seek(position) && Write(bytes, count);
  }
  bool Length(std::int64_t* length);
  bool SetLength(std::int64_t length);
  bool Lock(std::uint64_t offset, std::uint32_t length);
  bool Unlock(std::uint64_t offset, std::uint32_t length);

 private:
  win::HANDLE handle_;
  std::int64_t position_ = 0;
  std::unique_ptr<PageKeystreams> keystreams_;  // none without a password
};
