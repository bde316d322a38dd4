/*
 * Converts ANSI names to the wide form that the W functions take; WideFileName also turns a long
 * absolute path into its full "\\?\" form, and leaves short, relative and already prefixed names
 * as they are.
 */
#include "platform/win32/WideNames.h"

#include "platform/AnsiCodePage.h"

#include <string_view>

namespace win {

namespace {

constexpr std::wstring_view kLongPathPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kUncStart = L"\\\\";

bool IsAbsolute(std::wstring_view path) {
  const bool drive = path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/');
  return drive || path.starts_with(kUncStart);
}

}  // namespace

// The optional is filled for any non-null pointer, so only a null name reaches the failure branch.
std::optional<std::wstring> WideName(LPCSTR ansi) {
  std::optional<std::filesystem::path> name;
  if (ansi != nullptr) name = AnsiToFileSystem(ansi);
  if (!name) {
    SetLastError(ERROR_INVALID_NAME);
    return std::nullopt;
  }
  return name->native();
}

std::optional<std::wstring> WideFileName(LPCSTR ansi) {
  std::optional<std::wstring> name = WideName(ansi);
  if (!name || name->size() < MAX_PATH || !IsAbsolute(*name) || name->starts_with(kLongPathPrefix) ||
      name->starts_with(kDevicePrefix)) {
    return name;
  }
  const std::optional<std::wstring> full = WideTextOfNeededSize(
      [&](LPWSTR buffer, DWORD size) { return GetFullPathNameW(name->c_str(), size, buffer, nullptr); });
  if (!full) return name;
  // A UNC path "\\server\share\x" becomes "\\?\UNC\server\share\x", and a drive path "C:\x"
  // becomes "\\?\C:\x".
  if (full->starts_with(kUncStart)) return std::wstring(kLongUncPrefix) + full->substr(kUncStart.size());
  return std::wstring(kLongPathPrefix) + *full;
}

}  // namespace win
