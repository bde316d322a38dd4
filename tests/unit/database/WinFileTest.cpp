// The Windows file services: the POSIX stand-ins, and on Windows the real
// ones, which these cases hold the stand-ins to.
#include "DatabaseFixture.h"
#include "platform/PathSeparator.h"
#include "platform/WinFile.h"
#include "tests/support/SpecialFile.h"
#include "tests/support/Wine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

class WinFileTest : public DatabaseTest {
 protected:
  win::HANDLE Open(const Text& path, win::DWORD access, win::DWORD disposition = OPEN_EXISTING) {
    return win::CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  static constexpr win::DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;
};

TEST_F(WinFileTest, OpeningExistingFilesReportsWindowsErrors) {
  WriteBytes(PathOf("present"), "x");
  std::filesystem::create_directory(PathOf("folder"));
  const std::pair<Text, win::DWORD> cases[] = {
      {PathOf("missing"), ERROR_FILE_NOT_FOUND},      {PathOf("no-folder/file"), ERROR_PATH_NOT_FOUND},
      {PathOf("present/file"), ERROR_PATH_NOT_FOUND},  // a file used as a folder
      {PathOf("folder"), ERROR_ACCESS_DENIED},        {"", ERROR_PATH_NOT_FOUND},
  };
  for (const auto& [path, error] : cases) {
    EXPECT_EQ(Open(path, GENERIC_READ), INVALID_HANDLE_VALUE) << path;
    EXPECT_EQ(win::GetLastError(), error) << path;
  }
}

#ifndef _WIN32
// No open waits for what is not a regular file, for reading as for writing:
// a FIFO opens at once and shows as a pipe, as a named pipe does on Windows,
// a device shows as one, and a folder, a socket or a link to itself is
// refused.
TEST_F(WinFileTest, OpensOfWhatIsNotARegularFileNeverWait) {
  const auto typeOf = [](SpecialKind kind) {
    switch (kind) {
      case SpecialKind::Pipe:
      case SpecialKind::PipeWithWriter: return FILE_TYPE_PIPE;
      case SpecialKind::Device: return FILE_TYPE_CHAR;
      default: return FILE_TYPE_UNKNOWN;  // refused
    }
  };
  for (const SpecialKindCase& special : SpecialKinds()) {
    for (const win::DWORD access : {GENERIC_READ, kReadWrite}) {
      SpecialFile file(special.kind, PathOf("special"));
      ASSERT_TRUE(file.made()) << special.name;
      const auto [handle, waited] = WithPatience(file, [&] { return Open(file.path(), access); });
      EXPECT_FALSE(waited) << special.name << " " << access;
      const win::DWORD type = typeOf(special.kind);
      EXPECT_EQ(handle != INVALID_HANDLE_VALUE, type != FILE_TYPE_UNKNOWN) << special.name << " " << access;
      if (handle == INVALID_HANDLE_VALUE) continue;
      EXPECT_EQ(win::GetFileType(handle), type) << special.name << " " << access;
      win::CloseHandle(handle);
    }
  }
}
#endif

TEST_F(WinFileTest, CreateAlwaysCreatesOrTruncates) {
  const Text path = PathOf("made");
  win::HANDLE file = Open(path, GENERIC_WRITE, CREATE_ALWAYS);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(win::GetLastError(), ERROR_SUCCESS);
  win::DWORD written = 0;
  ASSERT_TRUE(win::WriteFile(file, "hello", 5, &written, nullptr));
  win::CloseHandle(file);
  EXPECT_EQ(ReadBytes(path), "hello");

  file = Open(path, GENERIC_WRITE, CREATE_ALWAYS);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(win::GetLastError(), ERROR_ALREADY_EXISTS);
  win::CloseHandle(file);
  EXPECT_EQ(ReadBytes(path), "");
}

TEST_F(WinFileTest, CreateNewRefusesATakenName) {
  const Text path = PathOf("new");
  win::HANDLE file = Open(path, GENERIC_WRITE, CREATE_NEW);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  win::CloseHandle(file);
  EXPECT_EQ(Open(path, GENERIC_WRITE, CREATE_NEW), INVALID_HANDLE_VALUE);
  EXPECT_EQ(win::GetLastError(), ERROR_FILE_EXISTS);
}

// A replace in one step: the target has the new file's bytes or its own,
// never a mix, and the name moved is gone.
TEST_F(WinFileTest, MoveFileExReplacesInOneStepOrNotAtAll) {
  struct MoveCase {
    const char* what;
    const char* target;  // an existing file, a folder, or a free name
    const char* source;  // the file moved, or a missing one
    win::DWORD flags;
    bool moved;
    win::DWORD error;
    std::string targetBytes;  // afterwards (none for a folder)
  };
  constexpr win::DWORD kReplace = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  const MoveCase cases[] = {
      {"over a file", "old", "new", kReplace, true, ERROR_SUCCESS, "new bytes"},
      {"onto a free name", "free", "new", MOVEFILE_WRITE_THROUGH, true, ERROR_SUCCESS, "new bytes"},
      {"over a file, not asked to", "old", "new", 0, false, ERROR_ALREADY_EXISTS, "old bytes"},
      {"a missing file", "old", "missing", kReplace, false, ERROR_FILE_NOT_FOUND, "old bytes"},
      {"over a folder", "folder", "new", kReplace, false, ERROR_ACCESS_DENIED, {}},
  };
  for (const MoveCase& c : cases) {
    std::filesystem::remove_all(PathOf("free"));
    std::filesystem::create_directories(PathOf("folder"));
    WriteBytes(PathOf("old"), "old bytes");
    WriteBytes(PathOf("new"), "new bytes");
    EXPECT_EQ(win::MoveFileExA(PathOf(c.source).c_str(), PathOf(c.target).c_str(), c.flags) != 0, c.moved) << c.what;
    if (!c.moved) {
      EXPECT_EQ(win::GetLastError(), c.error) << c.what;
    }
    if (!std::filesystem::is_directory(PathOf(c.target))) {
      EXPECT_EQ(ReadBytes(PathOf(c.target)), c.targetBytes) << c.what;
    }
    EXPECT_EQ(std::filesystem::exists(PathOf("new")), !c.moved) << c.what;
  }
}

// Windows replaces no file that a handle has open, whatever its sharing;
// the stand-in replaces it, and the handle keeps reading the old file.
TEST_F(WinFileTest, AFileOpenElsewhereIsReplacedOnlyWhereLinuxAllowsIt) {
  WriteBytes(PathOf("old"), "old bytes");
  WriteBytes(PathOf("new"), "new bytes");
  win::HANDLE reader =
      win::CreateFileA(PathOf("old").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  const bool moved = win::MoveFileExA(PathOf("new").c_str(), PathOf("old").c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#ifdef _WIN32
  EXPECT_FALSE(moved);
  EXPECT_EQ(win::GetLastError(), ERROR_ACCESS_DENIED);
#else
  EXPECT_TRUE(moved);
  char bytes[16] = {};
  win::DWORD got = 0;
  ASSERT_TRUE(win::ReadFile(reader, bytes, sizeof bytes, &got, nullptr));
  EXPECT_EQ(std::string(bytes, got), "old bytes");
#endif
  win::CloseHandle(reader);
}

TEST_F(WinFileTest, DeleteFileRemovesAFileButNoFolder) {
  WriteBytes(PathOf("file"), "x");
  std::filesystem::create_directories(PathOf("folder"));
  EXPECT_TRUE(win::DeleteFileA(PathOf("file").c_str()));
  EXPECT_FALSE(std::filesystem::exists(PathOf("file")));
  EXPECT_FALSE(win::DeleteFileA(PathOf("file").c_str()));
  EXPECT_EQ(win::GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(win::DeleteFileA(PathOf("folder").c_str()));
  EXPECT_EQ(win::GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(WinFileTest, ReadsWritesSeeksAndCutsAtTheFilePointer) {
  const Text path = PathOf("data");
  WriteBytes(path, "0123456789");
  win::HANDLE file = Open(path, kReadWrite);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(win::GetFileType(file), FILE_TYPE_DISK);

  char bytes[16] = {};
  win::DWORD got = 0;
  EXPECT_EQ(win::SetFilePointer(file, 3, nullptr, FILE_BEGIN), 3u);
  ASSERT_TRUE(win::ReadFile(file, bytes, 4, &got, nullptr));
  EXPECT_EQ(std::string(bytes, got), "3456");
  EXPECT_EQ(win::SetFilePointer(file, 0, nullptr, FILE_CURRENT), 7u);
  // Past the end: success with nothing read, as on Windows.
  EXPECT_EQ(win::SetFilePointer(file, 5, nullptr, FILE_END), 15u);
  ASSERT_TRUE(win::ReadFile(file, bytes, 4, &got, nullptr));
  EXPECT_EQ(got, 0u);
  // Before the start: refused, the pointer unchanged.
  EXPECT_EQ(win::SetFilePointer(file, -20, nullptr, FILE_END), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(win::GetLastError(), ERROR_NEGATIVE_SEEK);
  EXPECT_EQ(win::SetFilePointer(file, 0, nullptr, FILE_CURRENT), 15u);

  EXPECT_EQ(win::SetFilePointer(file, 6, nullptr, FILE_BEGIN), 6u);
  ASSERT_TRUE(win::SetEndOfFile(file));
  win::DWORD high = 1;
  EXPECT_EQ(win::GetFileSize(file, &high), 6u);
  EXPECT_EQ(high, 0u);
  win::CloseHandle(file);
  EXPECT_EQ(ReadBytes(path), "012345");
}

TEST_F(WinFileTest, AccessIsEnforcedPerHandle) {
  const Text path = PathOf("data");
  WriteBytes(path, "abc");
  win::HANDLE reader = Open(path, GENERIC_READ);
  win::DWORD count = 0;
  EXPECT_FALSE(win::WriteFile(reader, "x", 1, &count, nullptr));
  EXPECT_EQ(win::GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(win::SetEndOfFile(reader));
  win::CloseHandle(reader);
  win::HANDLE writer = Open(path, GENERIC_WRITE);
  char byte = 0;
  EXPECT_FALSE(win::ReadFile(writer, &byte, 1, &count, nullptr));
  EXPECT_EQ(win::GetLastError(), ERROR_ACCESS_DENIED);
  win::CloseHandle(writer);
  EXPECT_FALSE(win::CloseHandle(nullptr));
  EXPECT_EQ(win::GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(WinFileTest, LocksBehaveAsWindowsByteRangeLocks) {
  const Text path = PathOf("data");
  WriteBytes(path, std::string(100, 'x'));
  win::HANDLE first = Open(path, kReadWrite);
  win::HANDLE second = Open(path, kReadWrite);

  ASSERT_TRUE(win::LockFile(first, 10, 0, 1, 0));
  // Another handle of the same process is kept out, as on Windows.
  EXPECT_FALSE(win::LockFile(second, 10, 0, 1, 0));
  EXPECT_EQ(win::GetLastError(), ERROR_LOCK_VIOLATION);
  EXPECT_FALSE(win::LockFile(second, 0, 0, 2147483647, 0));
  EXPECT_TRUE(win::LockFile(second, 11, 0, 1, 0));  // the next byte is free
  // The same handle cannot lock an overlapping range twice.
  EXPECT_FALSE(win::LockFile(first, 10, 0, 1, 0));
  EXPECT_EQ(win::GetLastError(), ERROR_LOCK_VIOLATION);
  // Unlocking needs the exact range held by this handle.
  EXPECT_FALSE(win::UnlockFile(first, 11, 0, 1, 0));
  EXPECT_TRUE(win::UnlockFile(first, 10, 0, 1, 0));
  EXPECT_TRUE(win::LockFile(second, 10, 0, 1, 0));
  // Closing a handle releases its locks.
  win::CloseHandle(second);
  EXPECT_TRUE(win::LockFile(first, 0, 0, 2147483647, 0));
  win::CloseHandle(first);
}

TEST_F(WinFileTest, UnlockingARangeNotHeldFailsWithNotLocked) {
  SKIP_WHERE_WINE_DIFFERS("8.0 gives ERROR_LOCK_VIOLATION (33)");
  const Text path = PathOf("data");
  WriteBytes(path, std::string(100, 'x'));
  win::HANDLE file = Open(path, kReadWrite);
  ASSERT_TRUE(win::LockFile(file, 10, 0, 1, 0));
  EXPECT_FALSE(win::UnlockFile(file, 11, 0, 1, 0));
  EXPECT_EQ(win::GetLastError(), ERROR_NOT_LOCKED);
  win::CloseHandle(file);
}

TEST_F(WinFileTest, FullPathsAreCompletedAndResolvedByText) {
  const Text current = std::filesystem::current_path().string();
  // The root of the current drive on Windows ("C:\\"), "/" on POSIX.
  char root[16];
  ASSERT_GT(win::GetFullPathNameA("/", sizeof root, root, nullptr), 0u);
  const Text r = root;
  const Text s = win::PATH_SEPARATOR_TEXT;
  std::vector<std::pair<Text, Text>> cases = {
      {"/a/b/../c/./d", r + "a" + s + "c" + s + "d"},
      {"/a/..", r},
      {"/a/b/", r + "a" + s + "b" + s},
      {"x/y.esm", current + s + "x" + s + "y.esm"},
  };
  // Where '/' is the separator, repeated ones fold; on Windows a leading
  // pair names a server.
  if (win::PATH_SEPARATOR == '/') cases.push_back({"//a///b", "/a/b"});
  for (const auto& [input, expected] : cases) {
    char buffer[4096];
    char* filePart = nullptr;
    const win::DWORD length = win::GetFullPathNameA(input.c_str(), sizeof buffer, buffer, &filePart);
    EXPECT_EQ(Text(buffer, length), expected) << input;
  }
  // Too small a buffer: the size needed, the terminator counted.
  char small[4];
  EXPECT_EQ(win::GetFullPathNameA("/abcdef", sizeof small, small, nullptr), (r + "abcdef").size() + 1);
}

}  // namespace
