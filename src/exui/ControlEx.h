// Base of the kit's controls: a caption, a tag that is never shown, a font
// value, a text colour and an alignment; a name (the control's Chinese name,
// QObject::objectName) and a place in its window.
#pragma once

#ifdef _WIN32
#include "exui/win32/ControlEx.h"
#else
#include "exui/qt/ControlEx.h"
#endif
