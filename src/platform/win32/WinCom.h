// Windows' COM automation (ole32, oleaut32), re-exported into namespace win:
// the real registry, the real "WScript.Shell", the real VARIANT.
#pragma once

#include "platform/win32/WinTypes.h"

#include <objbase.h>
#include <oleauto.h>

namespace win {

using ::BSTR;
using ::CLSID;
using ::DISPID;
using ::DISPPARAMS;
using ::EXCEPINFO;
using ::GUID;
using ::HRESULT;
using ::IDispatch;
using ::IID;
using ::IUnknown;
using ::LCID;
using ::LPCOLESTR;
using ::LPOLESTR;
using ::OLECHAR;
using ::ULONG;
using ::VARIANT;
using ::VARIANTARG;
using ::VARTYPE;

using ::IID_IDispatch;
using ::IID_IUnknown;

using ::CLSIDFromProgID;
using ::CoCreateInstance;
using ::CoInitializeEx;
using ::CoUninitialize;
using ::OleRun;
using ::SysAllocString;
using ::SysFreeString;

}  // namespace win
