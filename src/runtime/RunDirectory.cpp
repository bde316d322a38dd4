#include "runtime/RunDirectory.h"

#include "platform/PathSeparator.h"
#include "platform/WinModule.h"

#include <vector>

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
  // The path's length is known only once it fits: a cut path fills the
  // buffer, and the buffer grows until the whole path arrives.
  std::vector<char> path(MAX_PATH);
  for (;;) {
    const auto size = static_cast<win::DWORD>(path.size());
    const win::DWORD length = win::GetModuleFileNameA(nullptr, path.data(), size);
    if (length == 0) break;
    if (length < size) {
      runDirectory = FolderOfPath(Text(path.data(), length), win::PATH_SEPARATOR);
      break;
    }
    path.resize(path.size() * 2);
  }
  win::SetCurrentDirectoryA(runDirectory.c_str());
}

const Text& RunDirectory() { return runDirectory; }
