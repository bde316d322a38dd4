/*
 * Wraps a Windows file handle and, when there is a password, passes every byte read or written
 * through page keystreams chosen by the byte's file offset. position_ mirrors the file pointer, so
 * Read and Write know each byte's offset. Seek, Read and Write keep it in step, and a failed Seek
 * leaves it unchanged. Reads decipher the buffer in place after the system read. Writes encipher a
 * copy, so the caller's bytes stay plain.
 */
#include "database/CipherFile.h"

#include "platform/WinFile.h"

#include <vector>

// An empty password creates no keystreams, and every later call then moves bytes unchanged.
CipherFile::CipherFile(const Text& password)
    : handle_(INVALID_HANDLE_VALUE),
      keystreams_(password.empty() ? nullptr : std::make_unique<PageKeystreams>(password)) {}

CipherFile::~CipherFile() { Close(); }

bool CipherFile::Open(const Text& path, win::DWORD access, win::DWORD shareFlags) {
  // Any earlier handle is closed first. position_ restarts at 0 because a new handle's pointer
  // starts at the beginning of the file.
  Close();
  handle_ = win::CreateFileA(path.c_str(), access, shareFlags, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  position_ = 0;
  // Only a file on a disk: a pipe answers a read by waiting for its writer,
  // a device with bytes without end. (This open takes no folder: that needs
  // FILE_FLAG_BACKUP_SEMANTICS.)
  if (IsOpen() && win::GetFileType(handle_) != FILE_TYPE_DISK) {
    Close();
    // This error is set after Close, so an error from CloseHandle cannot replace it.
    win::SetLastError(ERROR_ACCESS_DENIED);
  }
  return IsOpen();
}

bool CipherFile::IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

bool CipherFile::Close() {
  if (!IsOpen()) return true;
  const bool closed = win::CloseHandle(handle_) != 0;
  handle_ = INVALID_HANDLE_VALUE;
  return closed;
}

bool CipherFile::Seek(std::int64_t position) {
  // The offset is split for SetFilePointer: 0x100000010 gives a high half of 1 and a low half of
  // 16.
  auto high = static_cast<win::LONG>(static_cast<std::uint64_t>(position) >> 32);
  const win::DWORD low =
      win::SetFilePointer(handle_, static_cast<win::LONG>(static_cast<std::uint32_t>(position)), &high, FILE_BEGIN);
  // INVALID_SET_FILE_POINTER can also be a real low half, so only a nonzero last error counts as
  // failure.
  if (low == INVALID_SET_FILE_POINTER && win::GetLastError() != ERROR_SUCCESS) return false;
  position_ = position;
  return true;
}

bool CipherFile::Read(void* bytes, std::uint32_t count, std::uint32_t* got) {
  win::DWORD read = 0;
  const bool ok = win::ReadFile(handle_, bytes, count, &read, nullptr) != 0;
  // Only the bytes that came back are deciphered, at the offset they were read from, so a short
  // read at the end of the file still deciphers correctly.
  if (keystreams_ != nullptr && read > 0) {
    keystreams_->Apply(static_cast<std::uint64_t>(position_), static_cast<std::uint8_t*>(bytes), read);
  }
  position_ += read;
  *got = read;
  return ok;
}

bool CipherFile::Write(const void* bytes, std::uint32_t count) {
  const void* stored = bytes;
  std::vector<std::uint8_t> copy;
  if (keystreams_ != nullptr) {
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    copy.assign(first, first + count);
    keystreams_->Apply(static_cast<std::uint64_t>(position_), copy.data(), copy.size());
    stored = copy.data();
  }
  win::DWORD written = 0;
  const bool ok = win::WriteFile(handle_, stored, count, &written, nullptr) != 0;
  // The position moves by what was written even when the write fails, to match the system pointer.
  // A partial write returns false.
  position_ += written;
  return ok && written == count;
}

bool CipherFile::Length(std::int64_t* length) {
  win::DWORD high = 0;
  const win::DWORD low = win::GetFileSize(handle_, &high);
  if (low == INVALID_FILE_SIZE && win::GetLastError() != ERROR_SUCCESS) return false;
  *length = static_cast<std::int64_t>((std::uint64_t{high} << 32) | low);
  return true;
}

// Leaves the file pointer and position_ at the new length; later reads and writes go on from
// there.
bool CipherFile::SetLength(std::int64_t length) { return Seek(length) && win::SetEndOfFile(handle_) != 0; }

bool CipherFile::Lock(std::uint64_t offset, std::uint32_t length) {
  // The 64-bit offset is split into the low and high halves LockFile takes. The length's high half
  // is 0, so one lock spans at most 2^32 - 1 bytes.
  return win::LockFile(handle_, static_cast<win::DWORD>(offset), static_cast<win::DWORD>(offset >> 32), length, 0) != 0;
}

bool CipherFile::Unlock(std::uint64_t offset, std::uint32_t length) {
  return win::UnlockFile(handle_, static_cast<win::DWORD>(offset), static_cast<win::DWORD>(offset >> 32), length, 0) !=
         0;
}
