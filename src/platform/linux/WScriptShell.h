// The class behind the ProgID "WScript.Shell". Used only inside this folder.
#pragma once

#include "platform/WinCom.h"

#include <cwctype>
#include <string_view>

namespace win {

extern const CLSID CLSID_WshShell;

// A new object with one reference, or CO_E_SERVER_EXEC_FAILURE when there is
// no X display with XTest to type into.
HRESULT CreateWshShell(IDispatch** object);

// ProgIDs and member names are compared without regard to case.
inline bool NamesEqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i]))) return false;
  }
  return true;
}

}  // namespace win
