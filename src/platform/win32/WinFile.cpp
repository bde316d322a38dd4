/*
 * Gives the ANSI file functions by converting each name and calling the wide function with the
 * same arguments. Names that are opened go through WideFileName, so long absolute paths get the
 * "\\?\" prefix. GetFullPathNameA uses WideName instead and maps the wide file part back onto the
 * ANSI buffer.
 */
#include "platform/WinFile.h"

#include "platform/AnsiBuffer.h"
#include "platform/AnsiCodePage.h"
#include "platform/win32/WideNames.h"

namespace win {

HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   SECURITY_ATTRIBUTES* lpSecurityAttributes, DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes,
                   HANDLE hTemplateFile) {
  const std::optional<std::wstring> name = WideFileName(lpFileName);
  if (!name) return INVALID_HANDLE_VALUE;
  return ::CreateFileW(name->c_str(), dwDesiredAccess, dwShareMode, lpSecurityAttributes, dwCreationDisposition,
                       dwFlagsAndAttributes, hTemplateFile);
}

BOOL MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags) {
  const std::optional<std::wstring> from = WideFileName(lpExistingFileName);
  // The second name is converted only when the first succeeded, so a failed first conversion is
  // the error left behind.
  const std::optional<std::wstring> to = from ? WideFileName(lpNewFileName) : std::nullopt;
  return to ? ::MoveFileExW(from->c_str(), to->c_str(), dwFlags) : FALSE;
}

BOOL DeleteFileA(LPCSTR lpFileName) {
  const std::optional<std::wstring> name = WideFileName(lpFileName);
  return name ? ::DeleteFileW(name->c_str()) : FALSE;
}

DWORD GetFullPathNameA(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer, LPSTR* lpFilePart) {
  const std::optional<std::wstring> name = WideName(lpFileName);
  if (!name) return 0;
  LPWSTR widePart = nullptr;
  std::wstring::size_type partStart = std::wstring::npos;
  const std::optional<std::wstring> full = WideTextOfNeededSize([&](LPWSTR buffer, DWORD size) {
    const DWORD length = ::GetFullPathNameW(name->c_str(), size, buffer, &widePart);
    // The offset is recorded on every call the buffer was big enough for, so it belongs to the
    // text that is finally returned.
    partStart = length < size && widePart != nullptr ? static_cast<std::wstring::size_type>(widePart - buffer)
                                                     : std::wstring::npos;
    return length;
  });
  if (!full) return 0;
  const std::string ansi = FileSystemToAnsi(*full);
  const DWORD length = CopyWholeOrSizeNeeded(ansi, lpBuffer, nBufferLength);
  // A result greater than the text's length means the buffer was too small, so lpFilePart is left
  // untouched.
  if (length > ansi.size() || lpFilePart == nullptr) return length;
  // The name begins after the same characters in both forms.
  *lpFilePart =
      partStart == std::wstring::npos ? nullptr : lpBuffer + FileSystemToAnsi(full->substr(0, partStart)).size();
  return length;
}

}  // namespace win
