// The error table's texts and the sorting of system errors into its kinds.
#include "database/Database.h"
#include "database/ResultCodes.h"
#include "platform/WinFile.h"
#include "runtime/Text.h"

#include <gtest/gtest.h>

namespace {

// One expected message: the code, and its text written here as UTF-8, converted with Utf8ToGbk
// before it is compared with DatabaseErrorText's bytes.
struct TextCase {
  int code;
  const char* utf8;
};

TEST(DatabaseErrorText, GivesEachTextByteForByte) {
  const TextCase cases[] = {
      {0, ""},
      {-1, "未知错误"},
      {-3, "指定文件未找到"},
      {-13, "加锁文件失败"},
      {-22, "指定文件不是数据库文件"},
      {-23, "指定数据库文件版本太高，无法读入，请升级系统软件"},
      {-24, "无效的别名。别名首字符必须为全半角字母或汉字，其他字符必须为全半角字母、全半角数字或汉字"},
      {-26, "已经越过数据库的末记录"},
      {-38, "指定数据库已经被打开"},
      {-59, "访问数据库的辅助文件失败"},
      {-65, "取数据库记录数失败"},
      {-78, "未提供数据库访问密码或提供了错误的密码"},
      // Codes without a text of their own, and codes outside the table.
      {-2, "未知错误"},
      {-80, "未知错误"},
      {-81, "未知错误"},
      {1, "未知错误"},
  };
  // Code 0 expects the empty text, while -2, -80, -81 and 1 expect the same text as -1.
  for (const TextCase& c : cases) EXPECT_EQ(DatabaseErrorText(c.code), Utf8ToGbk(c.utf8)) << c.code;
}

TEST(FileErrorCode, SortsSystemErrorsIntoKinds) {
  // Each Windows error with the negative code FileErrorCode gives it; ERROR_NOT_LOCKED and
  // ERROR_INVALID_PARAMETER both get -1, whose text is the unknown-error one.
  const std::pair<win::DWORD, int> cases[] = {
      {ERROR_FILE_NOT_FOUND, -3},    {ERROR_PATH_NOT_FOUND, -4},     {ERROR_TOO_MANY_OPEN_FILES, -5},
      {ERROR_ACCESS_DENIED, -6},     {ERROR_INVALID_HANDLE, -7},     {ERROR_NEGATIVE_SEEK, -10},
      {ERROR_READ_FAULT, -11},       {ERROR_SHARING_VIOLATION, -12}, {ERROR_LOCK_VIOLATION, -13},
      {ERROR_DISK_FULL, -14},        {ERROR_HANDLE_EOF, -15},        {ERROR_NOT_LOCKED, -1},
      {ERROR_INVALID_PARAMETER, -1},
  };
  for (const auto& [error, code] : cases) EXPECT_EQ(FileErrorCode(error), code) << error;
}

}  // namespace
