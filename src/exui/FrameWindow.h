// The program's top-level window: borderless (no title bar, no system
// frame) yet minimisable and on the taskbar, of a fixed size that no window
// manager resizes or maximises, titled for the taskbar. A close request from
// the system (Alt+F4, the taskbar's menu) does not close it: it goes to the
// close request handler, which decides.
//
// Keys: a plain QWidget top-level already ignores Esc (only QDialog closes on
// it), does not move the focus on Enter, and does nothing on F1.
#pragma once

#ifdef _WIN32
#include "exui/win32/FrameWindow.h"
#else
#include "exui/qt/FrameWindow.h"
#endif
