#include "platform/AnsiCodePage.h"

#include <iconv.h>
#include <algorithm>
#include <cerrno>

namespace win {

namespace {

constexpr const char* kAnsiCodePage = "GBK";
constexpr const char* kFileSystemEncoding = "UTF-8";

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The whole text converted, or the text itself when any of it does not.
std::string Convert(std::string_view text, const char* from, const char* to) {
  if (IsAscii(text)) return std::string(text);
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  // A GBK character takes at most 3 bytes in UTF-8 and a UTF-8 one at least
  // as many as in GBK, so this is always room enough.
  std::string out(text.size() * 3 / 2 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char* outNext = out.data();
  size_t outLeft = out.size();
  const bool converted = iconv(converter, &in, &inLeft, &outNext, &outLeft) != static_cast<size_t>(-1);
  iconv_close(converter);
  if (!converted || inLeft != 0) return std::string(text);
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

std::string AnsiToFileSystem(std::string_view ansi) { return Convert(ansi, kAnsiCodePage, kFileSystemEncoding); }

std::string FileSystemToAnsi(std::string_view name) { return Convert(name, kFileSystemEncoding, kAnsiCodePage); }

}  // namespace win
