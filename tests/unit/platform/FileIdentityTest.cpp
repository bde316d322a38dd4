// What the file services tell of a file before it is written: the open that
// creates a file or takes it as it is, the open that does not follow a link,
// the kind of file and the names it has. The Linux stand-ins are held to
// Windows' answers.
#include "platform/WinFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

class FileIdentity : public ::testing::Test {
 protected:
  void SetUp() override {
    // Apart from every other run of these cases, on this machine too.
    folder_ = fs::temp_directory_path() / ("karvenlo-file-identity-" + std::to_string(std::random_device{}()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string PathOf(const char* name) const { return (folder_ / name).string(); }
  static win::HANDLE Open(const std::string& path, win::DWORD disposition, win::DWORD flags = 0) {
    return win::CreateFileA(path.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, nullptr, disposition,
                            FILE_ATTRIBUTE_NORMAL | flags, nullptr);
  }
  static win::BY_HANDLE_FILE_INFORMATION InformationOf(win::HANDLE file) {
    win::BY_HANDLE_FILE_INFORMATION information{};
    EXPECT_TRUE(win::GetFileInformationByHandle(file, &information));
    return information;
  }

  fs::path folder_;
};

TEST_F(FileIdentity, OpenAlwaysCreatesTheFileOrTakesItAsItIs) {
  win::HANDLE file = Open(PathOf("JX"), OPEN_ALWAYS);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(win::GetLastError(), ERROR_SUCCESS);
  win::DWORD written = 0;
  ASSERT_TRUE(win::WriteFile(file, "hello", 5, &written, nullptr));
  win::CloseHandle(file);

  file = Open(PathOf("JX"), OPEN_ALWAYS);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(win::GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(win::GetFileSize(file, nullptr), 5u);
  win::CloseHandle(file);
}

TEST_F(FileIdentity, APlainFileIsADiskFileAndCountsItsNames) {
  win::HANDLE file = Open(PathOf("JX"), OPEN_ALWAYS);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(win::GetFileType(file), FILE_TYPE_DISK);
  win::BY_HANDLE_FILE_INFORMATION information = InformationOf(file);
  EXPECT_EQ(information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT), 0u);
  EXPECT_EQ(information.nNumberOfLinks, 1u);

  fs::create_hard_link(PathOf("JX"), PathOf("second name"));
  EXPECT_EQ(InformationOf(file).nNumberOfLinks, 2u);
  win::CloseHandle(file);  // it shares the file with no other opener

  // Both names lead to one file.
  win::HANDLE second = Open(PathOf("second name"), OPEN_EXISTING);
  ASSERT_NE(second, INVALID_HANDLE_VALUE);
  const win::BY_HANDLE_FILE_INFORMATION ofSecond = InformationOf(second);
  EXPECT_EQ(ofSecond.dwVolumeSerialNumber, information.dwVolumeSerialNumber);
  EXPECT_EQ(ofSecond.nFileIndexHigh, information.nFileIndexHigh);
  EXPECT_EQ(ofSecond.nFileIndexLow, information.nFileIndexLow);
  win::CloseHandle(second);
}

// Windows opens the link itself and shows it as a reparse point; Linux
// cannot open a link for writing and stops there. Either way no handle
// reaches the file it names.
TEST_F(FileIdentity, AnOpenOfTheLinkItselfNeverReachesTheFileItNames) {
  std::ofstream(PathOf("elsewhere")) << "earlier";
  try {
    fs::create_symlink(PathOf("elsewhere"), PathOf("JX"));
  } catch (const fs::filesystem_error& error) {
    GTEST_SKIP() << "no link can be made here: " << error.what();
  }
  const win::HANDLE file = Open(PathOf("JX"), OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT);
#ifdef _WIN32
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_NE(InformationOf(file).dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
  win::CloseHandle(file);
#else
  EXPECT_EQ(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(win::GetLastError(), ERROR_STOPPED_ON_SYMLINK);
#endif
}

}  // namespace
