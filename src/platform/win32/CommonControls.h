// The common controls (list view, header) and the input method beside
// <windows.h>, for the kit's Win32 backend; link comctl32 and imm32.
#pragma once

#include "platform/win32/WindowsApi.h"

#include <commctrl.h>
#include <imm.h>
