// The separator between a folder and a name in the paths the program builds.
// Windows uses '\'; this build uses the POSIX '/'.
#pragma once

namespace win {

inline constexpr char PATH_SEPARATOR = '/';
inline constexpr const char* PATH_SEPARATOR_TEXT = "/";

}  // namespace win
