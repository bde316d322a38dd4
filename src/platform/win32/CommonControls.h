// The common controls' and the input method's parts of the Windows API, for
// the kit's Win32 backend.
#pragma once

#include "platform/win32/WindowsApi.h"

#include <commctrl.h>
#include <imm.h>
