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
constexpr win::DWORD kQueryAccess = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;

// Windows' prefixes of native paths that a module path can carry.
constexpr const char* kNativePathPrefix = "\\??\\";
constexpr const char* kSystemRootPrefix = "\\systemroot\\";

Text SystemDirectory() {
  char buffer[kPathBufferSize] = {};
  win::GetSystemDirectoryA(buffer, kPathBufferSize);
  return buffer;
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
    result = GetProcessImagePath(process.processId);
    if (result.empty()) result = SystemDirectory() + win::PATH_SEPARATOR + process.exeFile;
  }
  return result;
}

Text GetProcessImagePath(win::DWORD processId) {
  const Text systemDirectory = SystemDirectory();
  char buffer[kPathBufferSize] = {};
  const win::HANDLE process = win::OpenProcess(kQueryAccess, FALSE, processId);
  const win::DWORD length = win::GetModuleFileNameExA(process, nullptr, buffer, kPathBufferSize);
  if (process != nullptr) win::CloseHandle(process);
  if (length == 0) return Text{};
  Text path = ReplaceText(buffer, kNativePathPrefix, "");
  const Text systemRootPrefix = kSystemRootPrefix;
  if (ToLower(LeftText(path, static_cast<int>(systemRootPrefix.size()))) == systemRootPrefix) {
    // "\SystemRoot\" names the folder that holds the system directory.
    path =
        FolderOfPath(systemDirectory, win::PATH_SEPARATOR) + win::PATH_SEPARATOR + path.substr(systemRootPrefix.size());
  }
  return path;
}
