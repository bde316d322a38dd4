// A Wine-run process's Windows image name and path from /proc; why they are
// read this way: WineProcess.h.
#include "platform/linux/WineProcess.h"

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

namespace win::wine {

namespace {

namespace fs = std::filesystem;

// Plain Wine starts programs with wine or wine64 (Debian keeps them in
// /usr/lib/wine); Proton and upstream builds exec a preloader first, which
// stays the process's executable.
constexpr std::array<std::string_view, 4> kLoaderNames = {"wine", "wine64", "wine-preloader", "wine64-preloader"};
constexpr std::string_view kDeletedMark = " (deleted)";

fs::path ProcessFolder(DWORD pid) { return fs::path("/proc") / std::to_string(pid); }

std::optional<std::string> ReadLink(const fs::path& link) {
  char target[PATH_MAX];
  const ssize_t length = readlink(link.c_str(), target, sizeof target);
  if (length < 0) return std::nullopt;
  return std::string(target, static_cast<size_t>(length));
}

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The NUL-separated items of /proc/<pid>/cmdline or environ.
std::vector<std::string> ReadItems(DWORD pid, const char* name) {
  std::vector<std::string> items;
  std::istringstream all(ReadWholeFile(ProcessFolder(pid) / name));
  for (std::string item; std::getline(all, item, '\0');) items.push_back(item);
  return items;
}

std::string EnvironmentValue(DWORD pid, std::string_view variable) {
  for (const std::string& item : ReadItems(pid, "environ")) {
    if (item.size() > variable.size() && item.compare(0, variable.size(), variable) == 0 &&
        item[variable.size()] == '=') {
      return item.substr(variable.size() + 1);
    }
  }
  return {};
}

std::string FirstArgument(DWORD pid) {
  const std::vector<std::string> arguments = ReadItems(pid, "cmdline");
  return arguments.empty() ? std::string{} : arguments.front();
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// The first mapped file whose name is the image's; maps escapes no
// characters but a line break, so a path is the rest of its line.
std::optional<std::string> MappedImagePath(DWORD pid, const std::string& imageName) {
  std::ifstream maps(ProcessFolder(pid) / "maps");
  for (std::string line; std::getline(maps, line);) {
    const size_t start = line.find(" /");
    if (start == std::string::npos || line.ends_with(kDeletedMark)) continue;
    const std::string path = line.substr(start + 1);
    if (EqualIgnoringCase(fs::path(path).filename().string(), imageName)) return path;
  }
  return std::nullopt;
}

bool HasDriveLetter(const std::string& path) {
  return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
         (path[2] == '\\' || path[2] == '/');
}

// argv[0] as Wine resolves it for the process: "X:\..." through the
// prefix's drive links, a Unix path as it is, anything else from the
// process's working folder.
std::optional<std::string> ResolvedFirstArgument(DWORD pid, const std::string& imageName) {
  std::string argument = FirstArgument(pid);
  if (argument.empty()) return std::nullopt;
  fs::path path;
  if (HasDriveLetter(argument)) {
    std::string prefix = EnvironmentValue(pid, "WINEPREFIX");
    if (prefix.empty()) {
      std::string home = EnvironmentValue(pid, "HOME");
      if (home.empty() && std::getenv("HOME") != nullptr) home = std::getenv("HOME");
      prefix = home + "/.wine";
    }
    const std::string drive = {static_cast<char>(std::tolower(static_cast<unsigned char>(argument[0]))), ':'};
    std::string rest = argument.substr(3);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    path = fs::path(prefix) / "dosdevices" / drive / rest;
  } else if (argument.front() == '/') {
    path = argument;
  } else {
    const auto folder = ReadLink(ProcessFolder(pid) / "cwd");
    if (!folder) return std::nullopt;
    std::replace(argument.begin(), argument.end(), '\\', '/');
    path = fs::path(*folder) / argument;
  }
  std::error_code error;
  const fs::path real = fs::canonical(path, error);
  if (error || !fs::is_regular_file(real, error)) return std::nullopt;
  // argv[0] and the prefix are the other process's to choose, and the
  // command file goes beside what they name: take only a file that bears
  // the image's name once every link is followed, as a mapped image must.
  if (!EqualIgnoringCase(real.filename().string(), imageName)) return std::nullopt;
  return real.string();
}

}  // namespace

bool IsWineLoader(const std::string& executablePath) {
  const std::string name = fs::path(executablePath).filename().string();
  return std::find(kLoaderNames.begin(), kLoaderNames.end(), name) != kLoaderNames.end();
}

bool RunsUnderWine(DWORD pid) {
  const auto executable = ReadLink(ProcessFolder(pid) / "exe");
  return executable && IsWineLoader(*executable);
}

std::string ImageName(DWORD pid) {
  const std::string argument = FirstArgument(pid);
  const size_t separator = argument.find_last_of("\\/");
  const std::string lastPart = separator == std::string::npos ? argument : argument.substr(separator + 1);
  if (!lastPart.empty()) return lastPart;
  std::ifstream comm(ProcessFolder(pid) / "comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

std::optional<std::string> ImagePath(DWORD pid) {
  const std::string imageName = ImageName(pid);
  if (auto mapped = MappedImagePath(pid, imageName)) return mapped;
  return ResolvedFirstArgument(pid, imageName);
}

}  // namespace win::wine
