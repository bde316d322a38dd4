// An argument of a command line for std::system or popen, in double quotes,
// which both sh and Windows' cmd take (the paths of the tests hold no '$',
// '`', '"' or '%').
#pragma once

#include <string>

inline std::string Quoted(const std::string& text) { return std::string("\"") + text + "\""; }
