// errno sorted into Windows error numbers. See WinError.h for what is and is
// not reproduced.
#include "platform/linux/WinError.h"

#include <sys/stat.h>
#include <cerrno>
#include <string>

namespace win {

namespace {

bool FolderOfPathExists(const char* path) {
  const std::string text = path != nullptr ? path : "";
  const std::string::size_type slash = text.find_last_of('/');
  if (slash == std::string::npos) return true;  // the current directory
  const std::string folder = slash == 0 ? "/" : text.substr(0, slash);
  struct stat info {};
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

DWORD WinErrorOfFileErrno(int error) {
  switch (error) {
    case 0: return ERROR_SUCCESS;
    case EAGAIN:  // a conflicting byte-range lock (EWOULDBLOCK is the same)
      return ERROR_LOCK_VIOLATION;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return ERROR_ACCESS_DENIED;
    case EBADF: return ERROR_INVALID_HANDLE;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ERROR_DISK_FULL;
    case EIO: return ERROR_IO_DEVICE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ESPIPE: return ERROR_SEEK;
    case EEXIST: return ERROR_FILE_EXISTS;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case ENOTDIR:
    case ELOOP: return ERROR_PATH_NOT_FOUND;
    default: return ERROR_INVALID_FUNCTION;
  }
}

DWORD WinErrorOfPathErrno(int error, const char* path) {
  if (error == ENOENT) {
    const bool empty = path == nullptr || *path == '\0';
    return !empty && FolderOfPathExists(path) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
  }
  return WinErrorOfFileErrno(error);
}

}  // namespace win
