// The multi-column list: a model/view pair (no widget per cell), rows and
// columns counted from 1, single selection, the row under the mouse
// highlighted. Rows appended with repainting suppressed are kept but stay
// out of the view until refresh(), which announces them in one batch.
#pragma once

#ifdef _WIN32
#include "exui/win32/SuperlistboxEx.h"
#else
#include "exui/qt/SuperlistboxEx.h"
#endif
