// "WScript.Shell" with the one method the program calls, SendKeys.
//
// Reproduces: SendKeys types its text into the window with the keyboard
// focus, each character as itself, and "{+}", "{^}", "{%}", "{~}" as the
// characters +, ^, %, ~; the optional second argument (wait) is accepted.
// Cannot: the other braced names of Windows' SendKeys ({ENTER}, {F1}...)
// and the bare +, ^, %, ~ modifiers are not read; every character outside
// the four escapes is typed as itself. A character that no key of the
// current keyboard gives is not typed.
#include "platform/linux/WScriptShell.h"

#include "platform/linux/X11Connection.h"
#include "platform/linux/X11Keys.h"

#include <string_view>

namespace win {

const CLSID CLSID_WshShell = {0x72C24DD5, 0xD70A, 0x438B, {0x8A, 0x42, 0x98, 0x42, 0x4B, 0x88, 0xAF, 0xB8}};

namespace {

constexpr DISPID kSendKeysId = 1;
constexpr std::wstring_view kSendKeysName = L"SendKeys";
constexpr std::wstring_view kEscapedCharacters = L"+^%~";
constexpr size_t kEscapeLength = 3;  // "{" character "}"

void SendKeys(Display* display, std::wstring_view keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    const bool escaped = keys[i] == L'{' && i + 2 < keys.size() && keys[i + 2] == L'}' &&
                         kEscapedCharacters.find(keys[i + 1]) != std::wstring_view::npos;
    if (escaped) {
      x11::TypeCharacter(display, static_cast<char32_t>(keys[i + 1]));
      i += kEscapeLength - 1;
    } else {
      x11::TypeCharacter(display, static_cast<char32_t>(keys[i]));
    }
  }
}

class WshShell final : public IDispatch {
 public:
  explicit WshShell(Display* display) : display_(display) {}

  HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
    if (ppvObject == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch) {
      *ppvObject = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *ppvObject = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT GetIDsOfNames(REFIID, LPOLESTR* rgszNames, UINT cNames, LCID, DISPID* rgDispId) override {
    if (rgszNames == nullptr || rgDispId == nullptr || cNames == 0) return E_INVALIDARG;
    const bool known = rgszNames[0] != nullptr && NamesEqualIgnoringCase(rgszNames[0], kSendKeysName);
    rgDispId[0] = known ? kSendKeysId : -1;
    return known ? S_OK : DISP_E_UNKNOWNNAME;
  }

  HRESULT Invoke(DISPID dispIdMember, REFIID, LCID, WORD wFlags, DISPPARAMS* pDispParams, VARIANT*, EXCEPINFO*,
                 UINT* puArgErr) override {
    if (dispIdMember != kSendKeysId || (wFlags & DISPATCH_METHOD) == 0) return DISP_E_MEMBERNOTFOUND;
    if (pDispParams == nullptr || pDispParams->cArgs < 1 || pDispParams->cArgs > 2) return DISP_E_BADPARAMCOUNT;
    const VARIANT& keys = pDispParams->rgvarg[pDispParams->cArgs - 1];
    if (keys.vt != VT_BSTR) {
      if (puArgErr != nullptr) *puArgErr = pDispParams->cArgs - 1;
      return DISP_E_TYPEMISMATCH;
    }
    if (keys.bstrVal != nullptr) SendKeys(display_, keys.bstrVal);
    return S_OK;
  }

 private:
  ~WshShell() override = default;

  Display* display_;
  ULONG references_ = 1;
};

}  // namespace

HRESULT CreateWshShell(IDispatch** object) {
  *object = nullptr;
  Display* display = x11::SharedDisplay();
  if (display == nullptr || !x11::HasXTest(display)) return CO_E_SERVER_EXEC_FAILURE;
  *object = new WshShell(display);
  return S_OK;
}

}  // namespace win
