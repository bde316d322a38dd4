// COM's client functions with one in-process class; what they reproduce and
// cannot: WinCom.h.
#include "platform/WinCom.h"

#include "platform/linux/WScriptShell.h"

#include <cwchar>
#include <string_view>

const win::IID IID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

namespace win {

const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

namespace {

constexpr std::wstring_view kWshShellProgId = L"wscript.shell";

}  // namespace

HRESULT CoInitializeEx(LPVOID, DWORD) { return S_OK; }
void CoUninitialize() {}

HRESULT CLSIDFromProgID(LPCOLESTR lpszProgID, CLSID* lpclsid) {
  if (lpszProgID == nullptr || lpclsid == nullptr) return E_INVALIDARG;
  if (!NamesEqualIgnoringCase(lpszProgID, kWshShellProgId)) return CO_E_CLASSSTRING;
  *lpclsid = CLSID_WshShell;
  return S_OK;
}

HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid, LPVOID* ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  if (pUnkOuter != nullptr) return CLASS_E_NOAGGREGATION;
  // The one server here runs in process.
  if (rclsid != CLSID_WshShell || (dwClsContext & CLSCTX_INPROC_SERVER) == 0) return REGDB_E_CLASSNOTREG;
  IDispatch* object = nullptr;
  const HRESULT created = CreateWshShell(&object);
  if (FAILED(created)) return created;
  const HRESULT queried = object->QueryInterface(riid, ppv);
  object->Release();
  return queried;
}

// An in-process object runs as soon as it exists.
HRESULT OleRun(IUnknown* pUnknown) { return pUnknown != nullptr ? S_OK : E_INVALIDARG; }

BSTR SysAllocString(const OLECHAR* psz) {
  if (psz == nullptr) return nullptr;
  const size_t length = std::wcslen(psz);
  BSTR copy = new OLECHAR[length + 1];
  std::wmemcpy(copy, psz, length + 1);
  return copy;
}

void SysFreeString(BSTR bstrString) { delete[] bstrString; }

}  // namespace win
