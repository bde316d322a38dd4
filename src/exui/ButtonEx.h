// A button drawn by the kit: normal, hover and pressed looks. clicked() is
// raised when the left button is pressed and released over the button.
#pragma once

#ifdef _WIN32
#include "exui/win32/ButtonEx.h"
#else
#include "exui/qt/ButtonEx.h"
#endif
