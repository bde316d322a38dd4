// The common controls (list view, header, image lists) beside <windows.h>,
// for the kit's Win32 backend; link comctl32.
#pragma once

#include "platform/win32/WindowsApi.h"

#include <commctrl.h>
