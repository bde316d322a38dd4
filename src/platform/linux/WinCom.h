// COM automation of Windows (ole32, oleaut32) on this platform: the
// functions a client uses to create an automation object from its ProgID
// and call its methods by name through IDispatch.
//
// Reproduces: CoInitializeEx/CoUninitialize, CLSIDFromProgID (ProgIDs
// compared without regard to case), CoCreateInstance, OleRun, IDispatch's
// GetIDsOfNames and Invoke with positional arguments, BSTRs. The one class
// here is "WScript.Shell" (see WScriptShell.cpp), whose SendKeys types into
// the window with the keyboard focus through XTest.
// Cannot: there is no registry and no other server: any other ProgID gives
// CO_E_CLASSSTRING. Apartments are not kept: the object runs on the calling
// thread whether or not COM was initialised. OLECHAR is wchar_t as on
// Windows, but 32 bits wide here, so texts are UTF-32. Type information
// (GetTypeInfo) is not offered; names are bound through GetIDsOfNames.
#pragma once

#include "platform/WinTypes.h"

namespace win {

using HRESULT = LONG;
using ULONG = std::uint32_t;
using OLECHAR = wchar_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;
using DISPID = LONG;
using LCID = DWORD;
using VARTYPE = WORD;

struct GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
  bool operator==(const GUID&) const = default;
};
using CLSID = GUID;
using IID = GUID;
using REFCLSID = const CLSID&;
using REFIID = const IID&;

}  // namespace win

inline constexpr win::HRESULT S_OK = 0;
inline constexpr win::HRESULT E_NOINTERFACE = static_cast<win::HRESULT>(0x80004002);
inline constexpr win::HRESULT E_POINTER = static_cast<win::HRESULT>(0x80004003);
inline constexpr win::HRESULT E_FAIL = static_cast<win::HRESULT>(0x80004005);
inline constexpr win::HRESULT E_INVALIDARG = static_cast<win::HRESULT>(0x80070057);
inline constexpr win::HRESULT CLASS_E_NOAGGREGATION = static_cast<win::HRESULT>(0x80040110);
inline constexpr win::HRESULT REGDB_E_CLASSNOTREG = static_cast<win::HRESULT>(0x80040154);
inline constexpr win::HRESULT CO_E_CLASSSTRING = static_cast<win::HRESULT>(0x800401F3);
inline constexpr win::HRESULT CO_E_SERVER_EXEC_FAILURE = static_cast<win::HRESULT>(0x80080005);
inline constexpr win::HRESULT DISP_E_MEMBERNOTFOUND = static_cast<win::HRESULT>(0x80020003);
inline constexpr win::HRESULT DISP_E_TYPEMISMATCH = static_cast<win::HRESULT>(0x80020005);
inline constexpr win::HRESULT DISP_E_UNKNOWNNAME = static_cast<win::HRESULT>(0x80020006);
inline constexpr win::HRESULT DISP_E_BADPARAMCOUNT = static_cast<win::HRESULT>(0x8002000E);

inline bool SUCCEEDED(win::HRESULT hr) { return hr >= 0; }
inline bool FAILED(win::HRESULT hr) { return hr < 0; }

inline constexpr win::DWORD COINIT_APARTMENTTHREADED = 0x2;

inline constexpr win::DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr win::DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr win::DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr win::DWORD CLSCTX_REMOTE_SERVER = 0x10;
inline constexpr win::DWORD CLSCTX_ALL =
    CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;

inline constexpr win::WORD DISPATCH_METHOD = 0x1;
inline constexpr win::WORD DISPATCH_PROPERTYGET = 0x2;

inline constexpr win::VARTYPE VT_EMPTY = 0;
inline constexpr win::VARTYPE VT_BSTR = 8;

inline constexpr win::LCID LOCALE_USER_DEFAULT = 0x400;

extern const win::IID IID_NULL;

namespace win {

// Only the string member of Windows' VARIANT is carried here.
struct VARIANT {
  VARTYPE vt;
  BSTR bstrVal;
};
using VARIANTARG = VARIANT;

// Arguments in reverse order, as on Windows: rgvarg[cArgs - 1] is the first.
struct DISPPARAMS {
  VARIANTARG* rgvarg;
  DISPID* rgdispidNamedArgs;
  UINT cArgs;
  UINT cNamedArgs;
};

struct EXCEPINFO;

extern const IID IID_IUnknown;
extern const IID IID_IDispatch;

class IUnknown {
 public:
  virtual HRESULT QueryInterface(REFIID riid, void** ppvObject) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  virtual ~IUnknown() = default;
};

class IDispatch : public IUnknown {
 public:
  virtual HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) = 0;
  virtual HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                         VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) = 0;
};

HRESULT CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit);
void CoUninitialize();

HRESULT CLSIDFromProgID(LPCOLESTR lpszProgID, CLSID* lpclsid);
HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid, LPVOID* ppv);
HRESULT OleRun(IUnknown* pUnknown);

BSTR SysAllocString(const OLECHAR* psz);
void SysFreeString(BSTR bstrString);

}  // namespace win
