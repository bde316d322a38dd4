#include "runtime/RunDirectory.h"

#include "platform/PathSeparator.h"
#include "platform/WinModule.h"

namespace {
Text runDirectory;
}

Text FolderOfPath(const Text& path, char separator) {
  size_t lastSeparator = Text::npos;
  for (size_t i = 0; i < path.size(); ++i) {
    if (IsGbkLeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size()) {
      ++i;  // the trail byte belongs to the character, whatever its value
    } else if (path[i] == separator) {
      lastSeparator = i;
    }
  }
  return lastSeparator == Text::npos ? Text{} : path.substr(0, lastSeparator);
}

void FixRunDirectory() {
  char path[win::MAX_FILE_SYSTEM_PATH];
  if (win::GetModuleFileNameA(nullptr, path, win::MAX_FILE_SYSTEM_PATH) > 0) {
    runDirectory = FolderOfPath(path, win::PATH_SEPARATOR);
  }
  win::SetCurrentDirectoryA(runDirectory.c_str());
}

const Text& RunDirectory() { return runDirectory; }
