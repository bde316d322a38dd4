// The process services of Windows on /proc; what they reproduce and cannot:
// WinProcess.h.
#include "platform/WinProcess.h"

#include "platform/AnsiBuffer.h"
#include "platform/AnsiCodePage.h"
#include "platform/linux/KernelObject.h"
#include "platform/linux/WineProcess.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace win {

namespace {

constexpr LONG kNormalPriorityClassBase = 8;
const std::filesystem::path kProcRoot = "/proc";

std::filesystem::path ProcessFolder(DWORD pid) { return kProcRoot / std::to_string(pid); }

// The target of /proc/<pid>/exe, in the file system's encoding; sets errno
// and gives nothing on failure.
bool ReadExecutableLink(DWORD pid, std::string& target) {
  char path[PATH_MAX];
  const std::string link = (ProcessFolder(pid) / "exe").string();
  const ssize_t length = readlink(link.c_str(), path, sizeof path);
  if (length < 0) return false;
  target.assign(path, static_cast<size_t>(length));
  return true;
}

std::string ExecutableFileName(DWORD pid) {
  std::string target;
  if (ReadExecutableLink(pid, target)) {
    // Every Wine process has Wine's loader for its executable; Windows would
    // list it under the name of the program it runs.
    if (wine::IsWineLoader(target)) {
      const std::string imageName = wine::ImageName(pid);
      if (!imageName.empty()) return FileSystemToAnsi(imageName);
    }
    return FileSystemToAnsi(std::filesystem::path(target).filename().string());
  }
  // Kernel threads, zombies and processes we may not inspect keep only comm.
  std::ifstream comm(ProcessFolder(pid) / "comm");
  std::string name;
  std::getline(comm, name);
  return FileSystemToAnsi(name);
}

// The main module's path: the executable, or for a Wine process the image
// file Wine runs; nothing, with errno set, when it cannot be read.
std::optional<std::string> MainModulePath(DWORD pid) {
  std::string path;
  if (!ReadExecutableLink(pid, path)) return std::nullopt;
  if (!wine::IsWineLoader(path)) return path;
  const auto image = wine::ImagePath(pid);
  if (!image) errno = ENOENT;
  return image;
}

// Parent id and thread count: fields 4 and 20 of /proc/<pid>/stat, counted
// after the command name, which is in parentheses and may hold anything.
void ReadStat(DWORD pid, PROCESSENTRY32& entry) {
  std::ifstream statFile(ProcessFolder(pid) / "stat");
  std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
  const size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return;
  std::istringstream fields(stat.substr(nameEnd + 1));
  std::string state;
  long parent = 0;
  fields >> state >> parent;
  std::string skipped;
  for (int field = 5; field < 20 && fields >> skipped; ++field) {
  }
  long threads = 0;
  fields >> threads;
  entry.th32ParentProcessID = static_cast<DWORD>(parent);
  entry.cntThreads = static_cast<DWORD>(threads);
}

class ProcessSnapshot : public KernelObject {
 public:
  explicit ProcessSnapshot(std::vector<PROCESSENTRY32> entries) : entries_(std::move(entries)) {}

  BOOL Copy(size_t index, LPPROCESSENTRY32 target) {
    next_ = index + 1;
    if (index >= entries_.size()) {
      SetLastError(ERROR_NO_MORE_FILES);
      return FALSE;
    }
    const DWORD size = target->dwSize;
    *target = entries_[index];
    target->dwSize = size;
    return TRUE;
  }
  size_t Next() const { return next_; }

 private:
  std::vector<PROCESSENTRY32> entries_;
  size_t next_ = 0;
};

class ProcessObject : public KernelObject {
 public:
  explicit ProcessObject(DWORD pid) : pid_(pid) {}
  DWORD Pid() const { return pid_; }

 private:
  DWORD pid_;
};

std::vector<DWORD> ListProcessIds() {
  std::vector<DWORD> ids;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(kProcRoot, error)) {
    const std::string name = entry.path().filename().string();
    DWORD pid = 0;
    const auto [end, status] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (status == std::errc{} && end == name.data() + name.size()) ids.push_back(pid);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

PROCESSENTRY32 EntryOf(DWORD pid) {
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  entry.th32ProcessID = pid;
  entry.pcPriClassBase = kNormalPriorityClassBase;
  ReadStat(pid, entry);
  CopyCutToFit(ExecutableFileName(pid), entry.szExeFile, sizeof entry.szExeFile);
  return entry;
}

template <typename Object>
Object* ObjectOf(HANDLE handle) {
  Object* object = dynamic_cast<Object*>(KernelObjectOf(handle));
  if (object == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}

BOOL CopyEntry(HANDLE hSnapshot, LPPROCESSENTRY32 lppe, bool first) {
  ProcessSnapshot* snapshot = ObjectOf<ProcessSnapshot>(hSnapshot);
  if (snapshot == nullptr) return FALSE;
  if (lppe == nullptr || lppe->dwSize < sizeof(PROCESSENTRY32)) {
    SetLastError(ERROR_BAD_LENGTH);
    return FALSE;
  }
  return snapshot->Copy(first ? 0 : snapshot->Next(), lppe);
}

}  // namespace

HANDLE CreateToolhelp32Snapshot(DWORD dwFlags, DWORD) {
  if ((dwFlags & TH32CS_SNAPPROCESS) == 0 || !std::filesystem::is_directory(kProcRoot)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::vector<PROCESSENTRY32> entries;
  for (DWORD pid : ListProcessIds()) {
    // A process that ended while the list was read is left out.
    if (std::filesystem::exists(ProcessFolder(pid))) entries.push_back(EntryOf(pid));
  }
  return static_cast<KernelObject*>(new ProcessSnapshot(std::move(entries)));
}

BOOL Process32First(HANDLE hSnapshot, LPPROCESSENTRY32 lppe) { return CopyEntry(hSnapshot, lppe, true); }

BOOL Process32Next(HANDLE hSnapshot, LPPROCESSENTRY32 lppe) { return CopyEntry(hSnapshot, lppe, false); }

HANDLE OpenProcess(DWORD, BOOL, DWORD dwProcessId) {
  if (dwProcessId == 0 || !std::filesystem::exists(ProcessFolder(dwProcessId))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::string target;
  if (!ReadExecutableLink(dwProcessId, target) && (errno == EACCES || errno == EPERM)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  return static_cast<KernelObject*>(new ProcessObject(dwProcessId));
}

DWORD GetModuleFileNameExA(HANDLE hProcess, HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  ProcessObject* process = ObjectOf<ProcessObject>(hProcess);
  if (process == nullptr) return 0;
  if (hModule != nullptr || lpFilename == nullptr || nSize == 0) {
    SetLastError(hModule != nullptr ? ERROR_INVALID_HANDLE : ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const auto unixPath = MainModulePath(process->Pid());
  if (!unixPath) {
    SetLastError(errno == EACCES || errno == EPERM ? ERROR_ACCESS_DENIED : ERROR_PARTIAL_COPY);
    return 0;
  }
  // Windows cuts the path to the buffer and still terminates it.
  return CopyCutToFit(FileSystemToAnsi(*unixPath), lpFilename, nSize);
}

UINT GetSystemDirectoryA(LPSTR lpBuffer, UINT uSize) {
  return CopyWholeOrSizeNeeded(FileSystemToAnsi(kSystemDirectory), lpBuffer, uSize);
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

}  // namespace win
