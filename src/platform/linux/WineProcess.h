// What a Windows program run by Wine (or Proton, Steam's Wine) looks like
// from /proc, for the process services (WinProcess.cpp) and the window
// search (WinWindow.cpp). Used only inside this folder.
//
// On Linux the game only runs under Wine, and /proc does not show it as
// Windows would: the exe link of such a process names Wine's loader
// (wine64, wine64-preloader, ...), not the game. What Windows would say is
// still there:
// - the image name: argv[0] is the path the launcher passed (a bare name, a
//   Unix path or a Windows path such as "C:\Games\Fallout4.exe"), and Wine
//   sets comm to the image name (cut to 15 bytes by the kernel);
// - the image path: the image file is mapped into the process, so
//   /proc/<pid>/maps holds its real Unix path with symbolic links resolved.
//   When it does not, argv[0] is resolved as Wine resolves it: a drive
//   letter through $WINEPREFIX/dosdevices (the process's WINEPREFIX, else
//   ~/.wine), a Unix path as it is, a bare name in the process's working
//   folder; since the process chooses these, only a file that bears the
//   image's name once every link is followed is taken.
// Cannot: a Windows path in argv[0] whose letters differ in case from the
// names on disk is not found by the fallback (Wine compares without case);
// the maps route, which works in every case measured, has no such limit.
#pragma once

#include "platform/WinTypes.h"

#include <optional>
#include <string>

namespace win::wine {

// Whether the executable (a /proc/<pid>/exe target) is one of Wine's
// loaders, and whether the process's executable is.
bool IsWineLoader(const std::string& executablePath);
bool RunsUnderWine(DWORD pid);

// The image name of a process that runs under Wine, in the file system's
// encoding: the last part of argv[0] (after '\' or '/'), else comm. Empty
// when the process has ended.
std::string ImageName(DWORD pid);

// The full Unix path of the image file of a process that runs under Wine,
// in the file system's encoding; nothing when it cannot be found.
std::optional<std::string> ImagePath(DWORD pid);

}  // namespace win::wine
