// The one place where this folder brings in <windows.h>: lean (no commdlg,
// ole2, winsock, ...) and without the min/max macros that would break
// std::min and std::max in the code above.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
