// File services of Windows (kernel32) on POSIX.
//
// Reproduces:
// - CreateFileA with OPEN_EXISTING (fails with ERROR_FILE_NOT_FOUND or
//   ERROR_PATH_NOT_FOUND as Windows tells them apart), CREATE_NEW (fails
//   with ERROR_FILE_EXISTS when the name is taken), CREATE_ALWAYS
//   (creates or truncates; ERROR_ALREADY_EXISTS when it truncated) and
//   OPEN_ALWAYS (creates, or opens the file as it is; ERROR_ALREADY_EXISTS
//   when it was there), with read, write or read/write access; a folder
//   cannot be opened (ERROR_ACCESS_DENIED), a file that refuses writing
//   cannot be opened for writing. No open waits for the other end of a FIFO
//   or for a device, as none does on Windows. Names are in the ANSI code page
//   (GBK) as on Windows, and are converted to the file system's names
//   (AnsiCodePage.h); a name that converts to none fails with
//   ERROR_INVALID_NAME. The current directory of GetFullPathNameA is
//   converted the other way.
// - FILE_FLAG_OPEN_REPARSE_POINT: a symbolic link as the last component of
//   the name is not followed (links before it are, as on Windows). Windows
//   opens the link itself, whose attributes then show
//   FILE_ATTRIBUTE_REPARSE_POINT; Linux cannot open a link for reading or
//   writing, so here the open fails with ERROR_STOPPED_ON_SYMLINK.
// - GetFileType: FILE_TYPE_DISK for files, folders and block devices,
//   FILE_TYPE_CHAR for character devices, FILE_TYPE_PIPE for FIFOs and
//   sockets. GetFileInformationByHandle for files and folders (for a FIFO or
//   a device it fails with ERROR_INVALID_FUNCTION, as for a pipe or a console
//   on Windows): FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_READONLY when the
//   owner may not write (as Wine shows it) or else FILE_ATTRIBUTE_NORMAL;
//   size, link count, the device as the volume's serial number and the inode
//   as the file index; the times, the last status change standing for the
//   creation time, which Linux does not keep.
// - A file pointer per handle: ReadFile and WriteFile move it, SetFilePointer
//   sets it without a system call (only FILE_END asks for the length), so a
//   seek-and-read costs one pread.
// - LockFile/UnlockFile as open-file-description locks (F_OFD_SETLK): two
//   handles conflict even inside one process, a lock lives until its
//   handle's UnlockFile or CloseHandle, a conflict fails at once with
//   ERROR_LOCK_VIOLATION. As on Windows, one handle cannot lock a range that
//   overlaps one it holds, and UnlockFile needs the exact range of a held
//   lock (else ERROR_NOT_LOCKED).
// - FlushFileBuffers as fsync.
// - MoveFileExA as rename, in one step: with MOVEFILE_REPLACE_EXISTING over
//   an existing file (not a folder), else failing with
//   ERROR_ALREADY_EXISTS; MOVEFILE_WRITE_THROUGH returns only once the
//   folder that now names the file is on disk. Other flags are refused
//   (ERROR_INVALID_PARAMETER). DeleteFileA as unlink; a folder gives
//   ERROR_ACCESS_DENIED.
// - GetFullPathNameA: relative paths completed from the current directory,
//   "." and ".." resolved by text alone, without looking at the disk.
// - GetTickCount (a monotonic millisecond clock, wrapping at 2^32) and Sleep.
//
// Not reproduced:
// - Share modes. Linux has none: every opener may read and write whatever
//   the others asked for, so the stand-in accepts the share mode and
//   enforces nothing; other openers are kept apart only by the byte-range
//   locks they take (the record-database engine takes them for that).
// - Mandatory locking. A Windows lock makes other handles' reads and writes
//   of the range fail; POSIX locks are advisory, so only another LockFile
//   sees them.
// - Exclusive locks on handles without write access: POSIX grants a
//   read-only descriptor only a shared lock, so two read-only handles do not
//   keep each other out, though each conflicts with a read/write handle's
//   lock.
// - Windows' removal of trailing dots and blanks from path components; they
//   are valid in Linux names.
// - Windows refuses to replace or delete a file that another handle has open
//   (MoveFileExA fails with ERROR_ACCESS_DENIED, whatever the sharing);
//   here the name moves at once and the open handles keep the old file.
#include "platform/WinFile.h"

#include "platform/AnsiBuffer.h"
#include "platform/AnsiCodePage.h"
#include "platform/linux/KernelObject.h"
#include "platform/linux/WinError.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace win {

namespace {

class FileObject final : public KernelObject {
 public:
  FileObject(int descriptor, bool canRead, bool canWrite)
      : descriptor(descriptor), canRead(canRead), canWrite(canWrite) {}
  ~FileObject() override {
    if (descriptor >= 0) ::close(descriptor);
  }
  BOOL Close() override {
    const int result = ::close(descriptor);
    descriptor = -1;  // closed even when close reports an error
    if (result == 0) return TRUE;
    SetLastError(WinErrorOfFileErrno(errno));
    return FALSE;
  }

  struct LockedRange {
    std::uint64_t offset;
    std::uint64_t length;
  };

  int descriptor;
  const bool canRead;
  const bool canWrite;
  std::int64_t position = 0;
  std::vector<LockedRange> locks;
};

FileObject* FileOf(HANDLE handle) {
  // FileObject is final: comparing the dynamic type is enough, and cheaper
  // than a dynamic_cast on every read and lock.
  KernelObject* object = KernelObjectOf(handle);
  if (object == nullptr || typeid(*object) != typeid(FileObject)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return static_cast<FileObject*>(object);
}

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

std::uint64_t Join(DWORD low, DWORD high) { return (std::uint64_t{high} << 32) | low; }

bool Overlaps(const FileObject::LockedRange& range, std::uint64_t offset, std::uint64_t length) {
  return offset < range.offset + range.length && range.offset < offset + length;
}

// F_OFD_SETLK on [offset, offset + length); 0 or an errno.
int SetOfdLock(int descriptor, short type, std::uint64_t offset, std::uint64_t length) {
  constexpr auto kLargestOffset = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
  if (offset > kLargestOffset || length > kLargestOffset - offset) return EINVAL;
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(offset);
  lock.l_len = static_cast<off_t>(length);
  return fcntl(descriptor, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

// Windows counts 100-nanosecond steps from 1601; Unix seconds from 1970.
FILETIME FileTimeOf(const timespec& time) {
  constexpr std::int64_t kStepsFrom1601To1970 = 116444736000000000;
  const std::int64_t steps =
      kStepsFrom1601To1970 + static_cast<std::int64_t>(time.tv_sec) * 10000000 + time.tv_nsec / 100;
  const auto value = static_cast<std::uint64_t>(steps);
  return {static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
}

int OpenFlags(DWORD access) {
  const bool read = (access & GENERIC_READ) != 0;
  const bool write = (access & GENERIC_WRITE) != 0;
  if (read && write) return O_RDWR;
  return write ? O_WRONLY : O_RDONLY;
}

// The file system's name for an ANSI name; nothing, with ERROR_INVALID_NAME,
// when it names none.
std::optional<std::string> FileSystemName(LPCSTR ansi) {
  std::optional<std::filesystem::path> name = AnsiToFileSystem(ansi);
  if (!name) {
    SetLastError(ERROR_INVALID_NAME);
    return std::nullopt;
  }
  return name->native();
}

std::string CurrentDirectory() {
  std::vector<char> buffer(256);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
  return FileSystemToAnsi(buffer.data());
}

// "/a/./b/../c" -> "/a/c"; a trailing separator stays.
std::string NormalisePath(const std::string& absolute) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (start <= absolute.size()) {
    std::string::size_type end = absolute.find('/', start);
    if (end == std::string::npos) end = absolute.size();
    const std::string part = absolute.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string full;
  for (const std::string& part : parts) full += "/" + part;
  if (full.empty() || (absolute.back() == '/' && full.back() != '/')) full += "/";
  return full;
}

}  // namespace

HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD /*dwShareMode*/,
                   SECURITY_ATTRIBUTES* /*lpSecurityAttributes*/, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE /*hTemplateFile*/) {
  if (lpFileName == nullptr || (dwCreationDisposition != OPEN_EXISTING && dwCreationDisposition != CREATE_NEW &&
                                dwCreationDisposition != CREATE_ALWAYS && dwCreationDisposition != OPEN_ALWAYS)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::optional<std::string> fileSystemName = FileSystemName(lpFileName);
  if (!fileSystemName) return INVALID_HANDLE_VALUE;
  const std::string& name = *fileSystemName;
  const bool linkItself = (dwFlagsAndAttributes & FILE_FLAG_OPEN_REPARSE_POINT) != 0;
  const int flags = OpenFlags(dwDesiredAccess) | O_CLOEXEC | O_NONBLOCK | (linkItself ? O_NOFOLLOW : 0);
  constexpr mode_t kNewFileMode = 0666;  // less the umask, as files are made here
  bool existed = false;
  int descriptor = -1;
  if (dwCreationDisposition == OPEN_EXISTING) {
    descriptor = ::open(name.c_str(), flags);
  } else if (dwCreationDisposition == CREATE_NEW) {
    descriptor = ::open(name.c_str(), flags | O_CREAT | O_EXCL, kNewFileMode);
  } else {
    // O_EXCL never follows a link: a dangling one makes no file elsewhere.
    descriptor = ::open(name.c_str(), flags | O_CREAT | O_EXCL, kNewFileMode);
    if (descriptor < 0 && errno == EEXIST) {
      descriptor = ::open(name.c_str(), flags | (dwCreationDisposition == CREATE_ALWAYS ? O_TRUNC : 0));
      existed = true;
    }
  }
  if (descriptor < 0) {
    SetLastError(linkItself && errno == ELOOP ? ERROR_STOPPED_ON_SYMLINK : WinErrorOfPathErrno(errno, name.c_str()));
    return INVALID_HANDLE_VALUE;
  }
  struct stat info {};
  if (fstat(descriptor, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(descriptor);
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  const DWORD access = dwDesiredAccess == 0 ? GENERIC_READ : dwDesiredAccess;
  KernelObject* file = new FileObject(descriptor, (access & GENERIC_READ) != 0 || (access & GENERIC_WRITE) == 0,
                                      (access & GENERIC_WRITE) != 0);
  return static_cast<HANDLE>(file);
}

BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
              OVERLAPPED* lpOverlapped) {
  if (lpNumberOfBytesRead != nullptr) *lpNumberOfBytesRead = 0;
  FileObject* file = FileOf(hFile);
  if (file == nullptr) return FALSE;
  if (lpOverlapped != nullptr) return Fail(ERROR_INVALID_PARAMETER);
  if (!file->canRead) return Fail(ERROR_ACCESS_DENIED);
  auto* bytes = static_cast<char*>(lpBuffer);
  DWORD done = 0;
  // A regular file gives everything up to its end in one pread; the loop only
  // finishes reads that a signal cut short.
  while (done < nNumberOfBytesToRead) {
    const ssize_t got = ::pread(file->descriptor, bytes + done, nNumberOfBytesToRead - done, file->position + done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      file->position += done;
      if (lpNumberOfBytesRead != nullptr) *lpNumberOfBytesRead = done;
      return Fail(WinErrorOfFileErrno(errno));
    }
    if (got == 0) break;  // end of file: success with fewer bytes, as on Windows
    done += static_cast<DWORD>(got);
  }
  file->position += done;
  if (lpNumberOfBytesRead != nullptr) *lpNumberOfBytesRead = done;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
               OVERLAPPED* lpOverlapped) {
  if (lpNumberOfBytesWritten != nullptr) *lpNumberOfBytesWritten = 0;
  FileObject* file = FileOf(hFile);
  if (file == nullptr) return FALSE;
  if (lpOverlapped != nullptr) return Fail(ERROR_INVALID_PARAMETER);
  if (!file->canWrite) return Fail(ERROR_ACCESS_DENIED);
  const auto* bytes = static_cast<const char*>(lpBuffer);
  DWORD done = 0;
  DWORD error = ERROR_SUCCESS;
  while (done < nNumberOfBytesToWrite) {
    const ssize_t put = ::pwrite(file->descriptor, bytes + done, nNumberOfBytesToWrite - done, file->position + done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      error = put < 0 ? WinErrorOfFileErrno(errno) : ERROR_DISK_FULL;
      break;
    }
    done += static_cast<DWORD>(put);
  }
  file->position += done;
  if (lpNumberOfBytesWritten != nullptr) *lpNumberOfBytesWritten = done;
  if (error != ERROR_SUCCESS) return Fail(error);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

DWORD SetFilePointer(HANDLE hFile, LONG lDistanceToMove, PLONG lpDistanceToMoveHigh, DWORD dwMoveMethod) {
  FileObject* file = FileOf(hFile);
  if (file == nullptr) return INVALID_SET_FILE_POINTER;
  // Without a high part the distance is a signed 32-bit number.
  const std::int64_t distance = lpDistanceToMoveHigh == nullptr
                                    ? std::int64_t{lDistanceToMove}
                                    : static_cast<std::int64_t>(Join(static_cast<DWORD>(lDistanceToMove),
                                                                     static_cast<DWORD>(*lpDistanceToMoveHigh)));
  std::int64_t base = 0;
  if (dwMoveMethod == FILE_CURRENT) {
    base = file->position;
  } else if (dwMoveMethod == FILE_END) {
    struct stat info {};
    if (fstat(file->descriptor, &info) != 0) {
      Fail(WinErrorOfFileErrno(errno));
      return INVALID_SET_FILE_POINTER;
    }
    base = info.st_size;
  } else if (dwMoveMethod != FILE_BEGIN) {
    Fail(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  if ((distance < 0 && base + distance < 0) ||
      (distance > 0 && base > std::numeric_limits<std::int64_t>::max() - distance)) {
    Fail(ERROR_NEGATIVE_SEEK);
    return INVALID_SET_FILE_POINTER;
  }
  file->position = base + distance;
  if (lpDistanceToMoveHigh != nullptr) {
    *lpDistanceToMoveHigh = static_cast<LONG>(static_cast<std::uint64_t>(file->position) >> 32);
  }
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(static_cast<std::uint64_t>(file->position));
}

BOOL SetEndOfFile(HANDLE hFile) {
  FileObject* file = FileOf(hFile);
  if (file == nullptr) return FALSE;
  if (!file->canWrite) return Fail(ERROR_ACCESS_DENIED);
  if (::ftruncate(file->descriptor, file->position) != 0) return Fail(WinErrorOfFileErrno(errno));
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
  FileObject* file = FileOf(hFile);
  struct stat info {};
  if (file == nullptr || fstat(file->descriptor, &info) != 0) {
    if (file != nullptr) SetLastError(WinErrorOfFileErrno(errno));
    return INVALID_FILE_SIZE;
  }
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (lpFileSizeHigh != nullptr) *lpFileSizeHigh = static_cast<DWORD>(size >> 32);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(size);
}

DWORD GetFileType(HANDLE hFile) {
  FileObject* file = FileOf(hFile);
  struct stat info {};
  if (file == nullptr || fstat(file->descriptor, &info) != 0) {
    if (file != nullptr) SetLastError(WinErrorOfFileErrno(errno));
    return FILE_TYPE_UNKNOWN;
  }
  SetLastError(ERROR_SUCCESS);
  if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode) || S_ISBLK(info.st_mode)) return FILE_TYPE_DISK;
  if (S_ISCHR(info.st_mode)) return FILE_TYPE_CHAR;
  if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) return FILE_TYPE_PIPE;
  return FILE_TYPE_UNKNOWN;
}

BOOL GetFileInformationByHandle(HANDLE hFile, BY_HANDLE_FILE_INFORMATION* lpFileInformation) {
  FileObject* file = FileOf(hFile);
  if (file == nullptr) return FALSE;
  struct stat info {};
  if (fstat(file->descriptor, &info) != 0) return Fail(WinErrorOfFileErrno(errno));
  if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return Fail(ERROR_INVALID_FUNCTION);
  if (lpFileInformation == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  BY_HANDLE_FILE_INFORMATION& result = *lpFileInformation;
  result = {};
  if (S_ISDIR(info.st_mode)) result.dwFileAttributes |= FILE_ATTRIBUTE_DIRECTORY;
  if ((info.st_mode & S_IWUSR) == 0) result.dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
  if (result.dwFileAttributes == 0) result.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
  result.ftCreationTime = FileTimeOf(info.st_ctim);
  result.ftLastAccessTime = FileTimeOf(info.st_atim);
  result.ftLastWriteTime = FileTimeOf(info.st_mtim);
  result.dwVolumeSerialNumber = static_cast<DWORD>(info.st_dev);
  const auto size = static_cast<std::uint64_t>(info.st_size);
  result.nFileSizeHigh = static_cast<DWORD>(size >> 32);
  result.nFileSizeLow = static_cast<DWORD>(size);
  result.nNumberOfLinks = static_cast<DWORD>(info.st_nlink);
  const auto index = static_cast<std::uint64_t>(info.st_ino);
  result.nFileIndexHigh = static_cast<DWORD>(index >> 32);
  result.nFileIndexLow = static_cast<DWORD>(index);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL LockFile(HANDLE hFile, DWORD dwFileOffsetLow, DWORD dwFileOffsetHigh, DWORD nNumberOfBytesToLockLow,
              DWORD nNumberOfBytesToLockHigh) {
  FileObject* file = FileOf(hFile);
  if (file == nullptr) return FALSE;
  const std::uint64_t offset = Join(dwFileOffsetLow, dwFileOffsetHigh);
  const std::uint64_t length = Join(nNumberOfBytesToLockLow, nNumberOfBytesToLockHigh);
  // POSIX reads a length of 0 as "to the end of the file and beyond".
  if (length == 0) return Fail(ERROR_INVALID_PARAMETER);
  for (const FileObject::LockedRange& held : file->locks) {
    if (Overlaps(held, offset, length)) return Fail(ERROR_LOCK_VIOLATION);
  }
  const short type = file->canWrite ? F_WRLCK : F_RDLCK;
  const int error = SetOfdLock(file->descriptor, type, offset, length);
  if (error != 0) return Fail(error == EACCES ? ERROR_LOCK_VIOLATION : WinErrorOfFileErrno(error));
  file->locks.push_back({offset, length});
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL UnlockFile(HANDLE hFile, DWORD dwFileOffsetLow, DWORD dwFileOffsetHigh, DWORD nNumberOfBytesToUnlockLow,
                DWORD nNumberOfBytesToUnlockHigh) {
  FileObject* file = FileOf(hFile);
  if (file == nullptr) return FALSE;
  const std::uint64_t offset = Join(dwFileOffsetLow, dwFileOffsetHigh);
  const std::uint64_t length = Join(nNumberOfBytesToUnlockLow, nNumberOfBytesToUnlockHigh);
  for (auto held = file->locks.begin(); held != file->locks.end(); ++held) {
    if (held->offset != offset || held->length != length) continue;
    const int error = SetOfdLock(file->descriptor, F_UNLCK, offset, length);
    if (error != 0) return Fail(WinErrorOfFileErrno(error));
    file->locks.erase(held);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
  }
  return Fail(ERROR_NOT_LOCKED);
}

BOOL FlushFileBuffers(HANDLE hFile) {
  FileObject* file = FileOf(hFile);
  if (file == nullptr) return FALSE;
  if (::fsync(file->descriptor) != 0) return Fail(WinErrorOfFileErrno(errno));
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL CloseHandle(HANDLE hObject) {
  KernelObject* object = KernelObjectOf(hObject);
  if (object == nullptr) return Fail(ERROR_INVALID_HANDLE);
  // A file's descriptor closes, and its locks go with it.
  const BOOL closed = object->Close();
  delete object;
  if (closed) SetLastError(ERROR_SUCCESS);
  return closed;
}

BOOL MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags) {
  if (lpExistingFileName == nullptr || lpNewFileName == nullptr ||
      (dwFlags & ~(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) != 0) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  const std::optional<std::string> fromName = FileSystemName(lpExistingFileName);
  const std::optional<std::string> toName = FileSystemName(lpNewFileName);
  if (!fromName || !toName) return FALSE;
  const std::string& from = *fromName;
  const std::string& to = *toName;
  struct stat target {};
  const bool targetExists = ::lstat(to.c_str(), &target) == 0;
  if (targetExists && (dwFlags & MOVEFILE_REPLACE_EXISTING) == 0) return Fail(ERROR_ALREADY_EXISTS);
  if (targetExists && S_ISDIR(target.st_mode)) return Fail(ERROR_ACCESS_DENIED);
  // Without the flag a name that appears meanwhile is still not replaced.
  const unsigned noReplace = (dwFlags & MOVEFILE_REPLACE_EXISTING) != 0 ? 0 : RENAME_NOREPLACE;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), noReplace) != 0) {
    return Fail(errno == EEXIST ? ERROR_ALREADY_EXISTS : WinErrorOfPathErrno(errno, from.c_str()));
  }
  if ((dwFlags & MOVEFILE_WRITE_THROUGH) != 0) {
    const std::string::size_type slash = to.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : to.substr(0, slash);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
    const int error = errno;
    if (descriptor >= 0) ::close(descriptor);
    if (!synced) return Fail(WinErrorOfFileErrno(error));
  }
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

BOOL DeleteFileA(LPCSTR lpFileName) {
  if (lpFileName == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  const std::optional<std::string> fileSystemName = FileSystemName(lpFileName);
  if (!fileSystemName) return FALSE;
  const std::string& name = *fileSystemName;
  struct stat info {};
  if (::lstat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return Fail(ERROR_ACCESS_DENIED);
  if (::unlink(name.c_str()) != 0) return Fail(WinErrorOfPathErrno(errno, name.c_str()));
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

DWORD GetFullPathNameA(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer, LPSTR* lpFilePart) {
  if (lpFileName == nullptr || *lpFileName == '\0') {
    SetLastError(ERROR_INVALID_NAME);
    return 0;
  }
  const std::string name = lpFileName;
  const std::string full = NormalisePath(name.front() == '/' ? name : CurrentDirectory() + "/" + name);
  const DWORD length = CopyWholeOrSizeNeeded(full, lpBuffer, nBufferLength);
  if (length > full.size()) return length;
  if (lpFilePart != nullptr) {
    const std::string::size_type slash = full.find_last_of('/');
    *lpFilePart = slash + 1 < full.size() ? lpBuffer + slash + 1 : nullptr;
  }
  SetLastError(ERROR_SUCCESS);
  return length;
}

DWORD GetTickCount() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const auto milliseconds =
      static_cast<std::uint64_t>(now.tv_sec) * 1000 + static_cast<std::uint64_t>(now.tv_nsec) / 1000000;
  return static_cast<DWORD>(milliseconds);
}

void Sleep(DWORD dwMilliseconds) {
  timespec left{static_cast<time_t>(dwMilliseconds / 1000), static_cast<long>(dwMilliseconds % 1000) * 1000000};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace win
