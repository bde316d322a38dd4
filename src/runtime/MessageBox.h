// Message boxes of the application runtime. The box has no owner window;
// unless the flags ask for a system-modal box, MB_TASKMODAL is added, so the
// program's windows take no input while it is open.
#pragma once

#include "runtime/Text.h"

inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_ICONHAND = 0x10;  // the error (stop) icon
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_SYSTEMMODAL = 0x1000;
inline constexpr unsigned MB_TASKMODAL = 0x2000;

// Returns the number of the button that closed the box (IDOK = 1).
int ShowMessageBox(const Text& text, unsigned flags, const Text& caption);
