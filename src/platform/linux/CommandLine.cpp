#include "platform/CommandLine.h"

#include "platform/AnsiCodePage.h"

namespace win {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int n = 1; n < argc; ++n) arguments.push_back(FileSystemToAnsi(argv[n]));
  return arguments;
}

}  // namespace win
