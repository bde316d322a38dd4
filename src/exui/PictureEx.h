// A picture box: draws its picture (with alpha) centred. Shows the program's
// emblem until another picture is set. Takes no mouse input, like a label.
#pragma once

#ifdef _WIN32
#include "exui/win32/PictureEx.h"
#else
#include "exui/qt/PictureEx.h"
#endif
