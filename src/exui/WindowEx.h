// The window skin: covers its window, draws the background and the frame,
// and lets the user drag the window by its top strip. Creating it makes the
// top-level window borderless (no title bar, no system frame) while keeping
// it minimisable and on the taskbar.
#pragma once

#ifdef _WIN32
#include "exui/win32/WindowEx.h"
#else
#include "exui/qt/WindowEx.h"
#endif
