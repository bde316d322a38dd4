#include "console/GameLookup.h"

#include "platform/PathSeparator.h"
#include "platform/WinFile.h"
#include "platform/WinProcess.h"
#include "runtime/ProcessList.h"
#include "runtime/RunDirectory.h"
#include "runtime/ScreenHooks.h"

namespace {

constexpr win::DWORD kIdleProcessId = 0;
constexpr win::DWORD kSystemProcessId = 4;
constexpr win::DWORD kPathBufferSize = 255;
// Far beyond the longest path Windows takes (32,767 characters, at most two
// GBK bytes each): a module path that fills this is not read whole.
constexpr win::DWORD kLongestModulePath = 1 << 17;
constexpr win::DWORD kQueryAccess = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;

// Windows' prefixes of native paths that a module path can carry.
constexpr const char* kNativePathPrefix = "\\??\\";
constexpr const char* kSystemRootPrefix = "\\systemroot\\";

Text SystemDirectory() {
  char buffer[kPathBufferSize] = {};
  win::GetSystemDirectoryA(buffer, kPathBufferSize);
  return buffer;
}

// The path of the process's main module, read into ever larger buffers:
// GetModuleFileNameExA cuts a longer path to its buffer without a word, and
// a cut path names another folder. Empty when it cannot be read whole.
Text MainModulePath(win::HANDLE process) {
  Text buffer(kPathBufferSize, '\0');
  for (;;) {
    const auto size = static_cast<win::DWORD>(buffer.size());
    const win::DWORD length = win::GetModuleFileNameExA(process, nullptr, buffer.data(), size);
    if (length == 0) return Text{};
    if (length + 1 < size) return buffer.substr(0, length);  // room to spare: nothing was cut
    if (size >= kLongestModulePath) return Text{};
    buffer.assign(size * 2, '\0');
  }
}

bool NamesTheFile(const Text& listedName, const Text& fileName) {
  return listedName == fileName || listedName == ToUpper(fileName) || listedName == ToLower(fileName);
}

}  // namespace

Text GetGameFolder() {
  const Text path = GetProcessPathByName(kGameExecutableName);
  // The folder is what precedes the last separator, whatever case the file
  // name is written in and wherever else "Fallout4.exe" stands in the path.
  const Text folder = FolderOfPath(path, win::PATH_SEPARATOR);
  return folder.empty() ? Text{} : folder + win::PATH_SEPARATOR;
}

Text GetProcessPathByName(const Text& fileName) {
  ProcessEvents();
  const ProcessList processes = TakeProcessList();
  Text result;
  for (const ProcessEntry& process : processes) {
    if (process.processId == kIdleProcessId || process.processId == kSystemProcessId) continue;
    if (!NamesTheFile(process.exeFile, fileName)) continue;
    // A game whose path cannot be read (another user's, one that has just
    // ended) names no folder; the command file must not go anywhere else.
    const Text path = GetProcessImagePath(process.processId);
    if (!path.empty()) result = path;
  }
  return result;
}

Text GetProcessImagePath(win::DWORD processId) {
  const Text systemDirectory = SystemDirectory();
  const win::HANDLE process = win::OpenProcess(kQueryAccess, FALSE, processId);
  const Text modulePath = process != nullptr ? MainModulePath(process) : Text{};
  if (process != nullptr) win::CloseHandle(process);
  if (modulePath.empty()) return Text{};
  Text path = ReplaceText(modulePath, kNativePathPrefix, "");
  const Text systemRootPrefix = kSystemRootPrefix;
  if (ToLower(LeftText(path, static_cast<int>(systemRootPrefix.size()))) == systemRootPrefix) {
    // "\SystemRoot\" names the folder that holds the system directory.
    path =
        FolderOfPath(systemDirectory, win::PATH_SEPARATOR) + win::PATH_SEPARATOR + path.substr(systemRootPrefix.size());
  }
  return path;
}
