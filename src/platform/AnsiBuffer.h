// The two ways Windows' "A" functions hand a text back in the caller's
// buffer, for the functions of both targets that give names and values.
// Used only inside this folder.
#pragma once

#include "platform/WinTypes.h"

#include <cstring>
#include <string_view>

namespace win {

// Whole or not at all (GetFullPathNameA, GetEnvironmentVariableA,
// GetSystemDirectoryA): with room for the text and its terminator, the text
// is copied and its length returned; else nothing is written and the size
// needed, terminator included, is returned.
inline DWORD CopyWholeOrSizeNeeded(std::string_view text, LPSTR buffer, DWORD size) {
  const auto length = static_cast<DWORD>(text.size());
  if (buffer == nullptr || size <= length) return length + 1;
  std::memcpy(buffer, text.data(), text.size());
  buffer[length] = '\0';
  return length;
}

// Cut to fit (GetModuleFileNameExA, szExeFile): at most
// size - 1 bytes and the terminator; returns the bytes kept. A cut may fall
// inside a double-byte character or an escape, as on Windows; such a name
// converts back to nothing (AnsiCodePage.h).
inline DWORD CopyCutToFit(std::string_view text, LPSTR buffer, DWORD size) {
  if (buffer == nullptr || size == 0) return 0;
  const DWORD kept = text.size() < size ? static_cast<DWORD>(text.size()) : size - 1;
  std::memcpy(buffer, text.data(), kept);
  buffer[kept] = '\0';
  return kept;
}

// GetModuleFileNameA's answer, as Windows Vista and later give it: cut to
// fit as above; a cut text answers with the buffer's size and
// ERROR_INSUFFICIENT_BUFFER, so that a caller knows to try a larger one.
inline DWORD CopyCutToFitAnsweringTheCut(std::string_view text, LPSTR buffer, DWORD size) {
  const DWORD kept = CopyCutToFit(text, buffer, size);
  if (kept < text.size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  SetLastError(ERROR_SUCCESS);
  return kept;
}

}  // namespace win
