// A program's arguments as ANSI texts, converted as names are
// (AnsiCodePage.h), for the tools: a file name or a password given on the
// command line reaches them as the same text that the environment or the
// file system gives. Windows hands main() its arguments in the system's ANSI
// code page, which may not hold them; there they are read from the wide
// command line instead.
#pragma once

#include <string>
#include <vector>

namespace win {

// The arguments after the program's own name.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace win
