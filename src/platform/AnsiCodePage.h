// The texts that Windows' "A" functions take and give are in the ANSI code
// page: 936 (GBK) for this program, as on a Chinese Windows. Linux keeps
// file names in UTF-8. The stand-ins convert at that boundary, so a folder
// with Chinese characters in its name reaches the program as GBK text, as on
// Windows, and GBK paths built by the program reach the file system as the
// names it holds.
//
// A name that does not convert (not valid in its encoding, or holding a
// character the other cannot represent) passes through unchanged: ASCII
// names and unusual bytes still reach the file system as they are.
#pragma once

#include <string>
#include <string_view>

namespace win {

std::string AnsiToFileSystem(std::string_view ansi);
std::string FileSystemToAnsi(std::string_view name);

}  // namespace win
