/*
 * Reads the arguments from the process's wide command line instead of argc and argv, drops the
 * program name at index 0, and converts each one to the ANSI form.
 */
#include "platform/CommandLine.h"

#include "platform/AnsiCodePage.h"
#include "platform/win32/WindowsApi.h"

#include <shellapi.h>

namespace win {

std::vector<std::string> CommandLineArguments(int, char**) {
  std::vector<std::string> arguments;
  int count = 0;
  LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int n = 1; n < count; ++n) arguments.push_back(FileSystemToAnsi(wide[n]));
  ::LocalFree(wide);
  return arguments;
}

}  // namespace win
