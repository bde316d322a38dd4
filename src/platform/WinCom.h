// COM automation (ole32, oleaut32): creating an automation object from its
// ProgID and calling its methods by name through IDispatch.
#pragma once

#ifdef _WIN32
#include "platform/win32/WinCom.h"
#else
#include "platform/linux/WinCom.h"
#endif
