// Windows' process services (kernel32's Toolhelp, psapi), re-exported into
// namespace win.
#pragma once

#include "platform/win32/WinTypes.h"

#include <psapi.h>
#include <tlhelp32.h>

namespace win {

using ::LPPROCESSENTRY32;
using ::PROCESSENTRY32;

using ::CreateToolhelp32Snapshot;
using ::GetCurrentProcessId;
using ::GetModuleFileNameExA;
using ::GetSystemDirectoryA;
using ::OpenProcess;
using ::Process32First;
using ::Process32Next;

}  // namespace win
