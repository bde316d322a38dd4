// Names between the program's ANSI texts and the file system.
//
// Windows' "A" functions take and give their texts in the ANSI code page.
// For this program that is always 936 (GBK), whatever the system's own: the
// platform layer converts every name (and every environment value) here, at
// one boundary, on both targets. The file system keeps names as bytes here,
// mostly UTF-8, and as UTF-16 on Windows: a std::filesystem::path holds
// either exactly.
//
// The conversion is exact both ways, for every name:
// - A character that GBK holds is its GBK bytes; ASCII stays ASCII.
// - Anything else becomes an escape: a character GBK lacks (private-use
//   characters among them), a byte that is not part of UTF-8 (here), an
//   unpaired surrogate (on Windows). An escape is two codes of GBK's
//   user-defined areas, AAA1..AFFE and F8A1..FEFE: no byte of it is ASCII,
//   so '\', '/' and '.' never stand inside one, and the program's GBK-aware
//   text functions take each code as a whole character. GBK assigns these
//   codes no character, so a message box shows each as U+FFFD.
// - An ANSI text converts back only when it is what a name gives: GBK
//   characters and well-formed escapes. Anything else (a broken GBK
//   sequence, an escape no name gives) converts to nothing, and the
//   functions that take a name fail with ERROR_INVALID_NAME rather than
//   reach another file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace win {

std::string FileSystemToAnsi(const std::filesystem::path& name);
std::optional<std::filesystem::path> AnsiToFileSystem(std::string_view ansi);

}  // namespace win
