// Runs a program to its end without a shell, so that its path may hold any
// character and any length the file system takes (on Windows, through the
// wide spawn function, whatever the ANSI code page).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#ifdef _WIN32
// An argument quoted as the program's start-up code splits its command line
// (CommandLineToArgvW's rules): the spawn function only joins them with
// blanks.
inline std::wstring QuotedArgument(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes double only before a quote, which is escaped too.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    quoted += c;
    backslashes = 0;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}
#endif

// The program's exit code; -1 when it could not be run or did not exit. The
// arguments are UTF-8 (here also any other bytes).
inline int RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
#ifdef _WIN32
  std::vector<std::wstring> wide{QuotedArgument(program.native())};
  for (const std::string& argument : arguments) {
    wide.push_back(QuotedArgument(std::filesystem::path(std::u8string(argument.begin(), argument.end())).native()));
  }
  std::vector<const wchar_t*> argv;
  for (const std::wstring& argument : wide) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  return static_cast<int>(_wspawnv(_P_WAIT, program.c_str(), argv.data()));
#else
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
#endif
}
