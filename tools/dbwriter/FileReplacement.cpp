#include "tools/dbwriter/FileReplacement.h"

#include "database/DatabaseFormat.h"
#include "platform/AnsiCodePage.h"
#include "platform/WinFile.h"
#include "runtime/Text.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>

namespace dbwriter {

namespace {

constexpr char kTemporaryMark[] = ".new-";
// A fresh name is taken when one is in use; this many tries find one.
constexpr int kNameAttempts = 16;
constexpr win::DWORD kInUsePause = 10;

std::string RandomHex() {
  static std::mt19937_64 numbers{std::random_device{}()};
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(numbers()));
  return digits;
}

std::string Describe(win::DWORD error) {
  const char* what = nullptr;
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: what = "disk full"; break;
    case ERROR_ACCESS_DENIED: what = "access denied: another program has it open, or it may not be written"; break;
    case ERROR_SHARING_VIOLATION: what = "another program has it open"; break;
    case ERROR_FILE_NOT_FOUND: what = "file not found"; break;
    case ERROR_PATH_NOT_FOUND: what = "folder not found"; break;
    default: break;
  }
  const std::string number = "error " + std::to_string(error);
  return what != nullptr ? std::string(what) + ", " + number : number;
}

// Locks the whole of an open file, as the engine's open locks it; false when
// another handle holds a lock on it or the file is no longer named (a
// clean-up removed it before it was locked).
bool LockWhole(win::HANDLE file) {
  win::BY_HANDLE_FILE_INFORMATION info{};
  return win::LockFile(file, 0, 0, dbformat::kWholeFileLockLength, 0) && win::GetFileInformationByHandle(file, &info) &&
         info.nNumberOfLinks > 0;
}

// A writer's file beside its target, open without sharing and locked whole
// while the writer holds it; removed on destruction unless it was moved.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile() {
    Release();
    if (!path_.empty() && !moved_) win::DeleteFileA(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const Text& Path() const { return path_; }

  // A new file beside target under a name that no file had; false with the
  // system's error when none can be made.
  bool Create(const Text& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const Text path = target + kTemporaryMark + RandomHex();
      handle_ = win::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
      if (handle_ == INVALID_HANDLE_VALUE) {
        const win::DWORD error = win::GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
        return false;
      }
      if (LockWhole(handle_)) {
        path_ = path;
        return true;
      }
      // Another writer's clean-up took the file for a stale one between its
      // creation and the lock; that clean-up removes it.
      Release();
    }
    win::SetLastError(ERROR_FILE_EXISTS);
    return false;
  }

  // The bytes, whole and on disk.
  bool Write(const Text& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
      const auto now = static_cast<win::DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
      win::DWORD written = 0;
      if (!win::WriteFile(handle_, bytes.data() + done, now, &written, nullptr)) return false;
      if (written == 0) {
        win::SetLastError(ERROR_DISK_FULL);
        return false;
      }
      done += written;
    }
    return win::FlushFileBuffers(handle_) != 0;
  }

  // Closed (and so unlocked): Windows renames no file that is open without
  // sharing. Until Hold() a clean-up may take it for a stale one.
  void Release() {
    if (handle_ == INVALID_HANDLE_VALUE) return;
    win::CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

  // Open and locked again; false when it was removed meanwhile.
  bool Hold() {
    handle_ = win::CreateFileA(path_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ != INVALID_HANDLE_VALUE && LockWhole(handle_)) return true;
    Release();
    return false;
  }

  // Renames the file over target in one step. Windows refuses while another
  // program has target open (ERROR_ACCESS_DENIED or a sharing violation):
  // the file is held again meanwhile and the rename tried again, for up to
  // kInUseWait. False with the system's error.
  bool MoveOver(const Text& target) {
    const win::DWORD start = win::GetTickCount();
    while (true) {
      Release();
      if (win::MoveFileExA(path_.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        moved_ = true;
        return true;
      }
      const win::DWORD error = win::GetLastError();
      const bool inUse = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
      if (!inUse || win::GetTickCount() - start > kInUseWait || !Hold()) {
        win::SetLastError(error);
        return false;
      }
      win::Sleep(kInUsePause);
    }
  }

 private:
  Text path_;
  win::HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool moved_ = false;
};

}  // namespace

bool IsTemporaryNameOf(const std::string& name, const std::string& targetName) {
  const std::string prefix = targetName + kTemporaryMark;
  if (name.size() <= prefix.size() || !EqualIgnoringAsciiCase(name.substr(0, prefix.size()), prefix)) return false;
  // Hexadecimal digits: the decimal names of earlier writers included.
  return name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
}

void RemoveStaleTemporaryFiles(const Text& target) {
  const std::optional<std::filesystem::path> targetPath = win::AnsiToFileSystem(target);
  if (!targetPath) return;
  const std::filesystem::path folder = targetPath->has_parent_path() ? targetPath->parent_path() : ".";
  const std::string targetName = win::FileSystemToAnsi(targetPath->filename());
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::error_code statusError;
    if (!IsTemporaryNameOf(win::FileSystemToAnsi(entry.path().filename()), targetName) ||
        !std::filesystem::is_regular_file(entry.symlink_status(statusError))) {
      continue;
    }
    const std::string path = win::FileSystemToAnsi(entry.path());
    // A live writer's file cannot be opened (on Windows) or locked (here).
    const win::HANDLE file = win::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) continue;
    if (LockWhole(file)) win::DeleteFileA(path.c_str());
    win::CloseHandle(file);
  }
}

bool ReplaceFiles(const std::vector<NewFile>& files, std::string* why) {
  Text targets;
  for (const NewFile& file : files) targets += (targets.empty() ? "" : " and ") + file.path;
  const char* const leftAsItWas = files.size() > 1 ? " are left as they were" : " is left as it was";

  std::vector<std::unique_ptr<TemporaryFile>> written;
  for (const NewFile& file : files) {
    RemoveStaleTemporaryFiles(file.path);
    written.push_back(std::make_unique<TemporaryFile>());
    if (!written.back()->Create(file.path) || !written.back()->Write(file.bytes)) {
      *why = "the new file could not be written beside " + file.path + " (" + Describe(win::GetLastError()) + "); " +
             targets + leftAsItWas;
      return false;  // the temporary files go with written
    }
  }
  for (std::size_t n = files.size(); n-- > 0;) {
    if (written[n]->MoveOver(files[n].path)) continue;
    *why = files[n].path + " could not be replaced (" + Describe(win::GetLastError()) + "); ";
    *why += n + 1 == files.size() ? targets + leftAsItWas
                                  : "it is left as it was, but " + files.back().path + " was replaced";
    return false;
  }
  return true;
}

}  // namespace dbwriter
