// The engine's error table (each code beside its text, converted to GBK once),
// the calling thread's last code, and the sorting
// of the system's error numbers into the file-error kinds.
#include "database/ResultCodes.h"
#include "database/Database.h"

#include <map>

namespace {

// A namespace-scope constant, so the table's entry for -1 and DatabaseErrorText's fallback give
// the same text.
const Text kUnknownErrorText = Gbk("未知错误");

// A function-local static: it is built on the first call, and C++ makes that build thread-safe.
// Codes between the listed ones, such as -2, -27 or -80, have no entry.
const std::map<int, Text>& ErrorTexts() {
  static const std::map<int, Text> texts = {
      {result::kOk, ""},
      {result::kUnknownError, kUnknownErrorText},
      {result::kFileNotFound, Gbk("指定文件未找到")},
      {result::kPathNotFound, Gbk("无效的路径")},
      {result::kTooManyOpenFiles, Gbk("打开文件过多")},
      {result::kAccessDenied, Gbk("指定文件不能被访问")},
      {result::kInvalidFile, Gbk("无效的文件号")},
      {result::kCurrentDirectory, Gbk("不能删除现行工作目录")},
      {result::kDirectoryFull, Gbk("创建目录过多")},
      {result::kSeekFailed, Gbk("文件指针定位失败")},
      {result::kHardwareFault, Gbk("访问文件时硬件产生故障")},
      {result::kSharingViolation, Gbk("访问文件时产生共享冲突")},
      {result::kLockViolation, Gbk("加锁文件失败")},
      {result::kDiskFull, Gbk("磁盘空间不够")},
      {result::kEndOfFile, Gbk("已经到达文件尾")},
      {result::kOpenFailed, Gbk("打开指定数据库失败")},
      {result::kNotADatabase, Gbk("指定文件不是数据库文件")},
      {result::kVersionTooHigh, Gbk("指定数据库文件版本太高，无法读入，请升级系统软件")},
      {result::kInvalidAlias,
       Gbk("无效的别名。别名首字符必须为全半角字母或汉字，其他字符必须为全半角字母、全半角数字或汉字")},
      {result::kBeforeFirstRecord, Gbk("已经越过数据库的首记录")},
      {result::kAfterLastRecord, Gbk("已经越过数据库的末记录")},
      {result::kLockFailed, Gbk("加锁失败")},
      {result::kUnlockFailed, Gbk("解锁失败")},
      {result::kMemoFileUnreadable, Gbk("读入数据库辅助文件失败")},
      {result::kMemoVersionMismatch, Gbk("数据库辅助文件的版本与数据库本身不一致")},
      {result::kMemoFileDamaged, Gbk("指定文件不是数据库辅助文件或已被损坏")},
      {result::kAlreadyOpen, Gbk("指定数据库已经被打开")},
      {result::kOutOfMemory, Gbk("分配内存空间失败")},
      {result::kFieldReadFailed, Gbk("读指定字段失败")},
      {result::kFileSizeWrong, Gbk("数据库文件尺寸错误")},
      {result::kMemoAccessFailed, Gbk("访问数据库的辅助文件失败")},
      {result::kNoCurrentRecord, Gbk("现行记录不存在")},
      {result::kCountReadFailed, Gbk("取数据库记录数失败")},
      {result::kNoCurrentDatabase, Gbk("未设置当前数据库")},
      {result::kWrongPassword, Gbk("未提供数据库访问密码或提供了错误的密码")},
  };
  // The map is never changed after it is built, so every caller reads the same entries.
  return texts;
}

// Each thread has its own copy, which starts at kOk, so setting it on one thread never changes
// what another thread reads.
thread_local int lastError = result::kOk;

}  // namespace

// For example, 0 finds its entry and gives the empty text rather than the unknown-error text, and
// -59 gives the memo-file access text.
Text DatabaseErrorText(int code) {
  const auto& texts = ErrorTexts();
  const auto found = texts.find(code);
  // Codes of the table that no text is given for read as unknown too.
  return found != texts.end() ? found->second : kUnknownErrorText;
}

int DatabaseLastError() { return lastError; }

void SetDatabaseLastError(int code) { lastError = code; }

// Several system errors share one kind: ERROR_PATH_NOT_FOUND, ERROR_INVALID_NAME and
// ERROR_FILENAME_EXCED_RANGE all give -4, and both disk-full errors give -14.
int FileErrorCode(win::DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND: return result::kFileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE: return result::kPathNotFound;
    case ERROR_TOO_MANY_OPEN_FILES: return result::kTooManyOpenFiles;
    case ERROR_ACCESS_DENIED: return result::kAccessDenied;
    case ERROR_INVALID_HANDLE: return result::kInvalidFile;
    case ERROR_CURRENT_DIRECTORY: return result::kCurrentDirectory;
    case ERROR_CANNOT_MAKE: return result::kDirectoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK: return result::kSeekFailed;
    case ERROR_SHARING_VIOLATION: return result::kSharingViolation;
    case ERROR_LOCK_VIOLATION: return result::kLockViolation;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL: return result::kDiskFull;
    case ERROR_HANDLE_EOF: return result::kEndOfFile;
    case ERROR_IO_DEVICE: return result::kHardwareFault;
    default:
      // The device errors from write-protected media to general failure.
      if (error >= ERROR_WRITE_PROTECT && error <= ERROR_GEN_FAILURE) return result::kHardwareFault;
      // Any other number, including ERROR_SUCCESS (0), which lies below the device range, reads as
      // -1.
      return result::kUnknownError;
  }
}
