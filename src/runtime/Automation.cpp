/*
 * Creates, calls and releases COM automation objects for runtime texts that are GBK. Each name and
 * argument is converted to UTF-8 and then decoded into a wide string before it reaches COM. The
 * object returned by CreateAutomationObject holds one reference, which ReleaseAutomationObject
 * gives back.
 */
#include "runtime/Automation.h"

#include "runtime/Text.h"

#include <string>

namespace {

// GbkToUtf8 always gives well-formed UTF-8, so decoding needs no checks.
std::wstring WideTextOf(const Text& gbk) {
  const std::string utf8 = GbkToUtf8(gbk);
  std::wstring wide;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the count of continuation bytes: for "中" (E4 B8 AD) it is 2, the lead
    // keeps E4 & 0x0F = 4, and the two shifts yield 0x4E2D.
    const int trailing = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t codePoint = trailing == 0 ? lead : lead & (0x3F >> trailing);
    for (int k = 1; k <= trailing && i + k < utf8.size(); ++k) {
      codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    wide.push_back(static_cast<wchar_t>(codePoint));
    i += static_cast<size_t>(trailing) + 1;
  }
  return wide;
}

win::HRESULT CreateInstance(const win::CLSID& classId, win::DWORD context, void** object) {
  return win::CoCreateInstance(classId, nullptr, context, win::IID_IDispatch, object);
}

}  // namespace

AutomationObject CreateAutomationObject(const Text& progId) {
  win::CLSID classId{};
  if (FAILED(win::CLSIDFromProgID(WideTextOf(progId).c_str(), &classId))) return nullptr;
  void* object = nullptr;
  win::HRESULT created = CreateInstance(classId, CLSCTX_ALL, &object);
  // Older systems refuse the remote-server context.
  if (created == E_INVALIDARG) {
    created = CreateInstance(classId, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER, &object);
  }
  if (FAILED(created) || object == nullptr) return nullptr;
  auto* dispatch = static_cast<win::IDispatch*>(object);
  // An object that was created but fails to run is released, so its reference does not leak on
  // this path.
  if (FAILED(win::OleRun(dispatch))) {
    dispatch->Release();
    return nullptr;
  }
  return dispatch;
}

void InvokeAutomationMethod(AutomationObject object, const Text& name, const Text& argument) {
  if (object == nullptr) return;
  std::wstring wideName = WideTextOf(name);
  win::LPOLESTR names[] = {wideName.data()};
  win::DISPID member = 0;
  if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member))) return;
  // Windows' VARIANT nests its members in unions: set them by name.
  win::VARIANTARG text{};
  text.vt = VT_BSTR;
  text.bstrVal = win::SysAllocString(WideTextOf(argument).c_str());
  // One positional argument and no named ones; neither the result nor the exception information is
  // requested, so a failure of the call itself goes unreported.
  win::DISPPARAMS arguments{&text, nullptr, 1, 0};
  object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &arguments, nullptr, nullptr, nullptr);
  win::SysFreeString(text.bstrVal);
}

void ReleaseAutomationObject(AutomationObject object) {
  if (object != nullptr) object->Release();
}
