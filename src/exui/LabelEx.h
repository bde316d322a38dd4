// A caption drawn in its font value at its alignment. Labels take no mouse
// input, so a press on a label reaches what lies beneath (the window skin's
// drag strip).
#pragma once

#ifdef _WIN32
#include "exui/win32/LabelEx.h"
#else
#include "exui/qt/LabelEx.h"
#endif
