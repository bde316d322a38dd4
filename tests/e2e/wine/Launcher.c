/* Starts the program its one argument names, as a launcher (Steam, a mod
 * manager) does: CreateProcess with that path as the command line, so the
 * child's command line begins with the path exactly as given ("Z:\...",
 * "C:\..."). Waits for the child and returns its exit code. */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <stdio.h>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    fwprintf(stderr, L"usage: launcher <Windows path of the program>\n");
    return 2;
  }
  wchar_t commandLine[MAX_PATH * 2];
  _snwprintf(commandLine, sizeof commandLine / sizeof commandLine[0], L"\"%ls\"", argv[1]);
  STARTUPINFOW startup = {0};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child;
  if (!CreateProcessW(NULL, commandLine, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &child)) {
    fwprintf(stderr, L"cannot start %ls: error %lu\n", argv[1], GetLastError());
    return 1;
  }
  WaitForSingleObject(child.hProcess, INFINITE);
  DWORD exitCode = 0;
  GetExitCodeProcess(child.hProcess, &exitCode);
  return (int)exitCode;
}
