// File names between the ANSI code page, which Windows' "A" functions take
// (936 on a Chinese system), and the UTF-8 narrow names of std::filesystem
// here. What cannot be converted passes through unchanged, as on Linux.
#include "platform/AnsiCodePage.h"

#include "platform/win32/WideText.h"

namespace win {

namespace {

std::string Convert(std::string_view text, UINT from, UINT to) {
  std::wstring wide;
  std::string converted;
  if (ToWide(from, text, wide) && FromWide(to, wide, converted)) return converted;
  return std::string(text);
}

}  // namespace

std::string AnsiToFileSystem(std::string_view ansi) { return Convert(ansi, CP_ACP, CP_UTF8); }

std::string FileSystemToAnsi(std::string_view name) { return Convert(name, CP_UTF8, CP_ACP); }

}  // namespace win
