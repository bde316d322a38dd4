// A stand-in "WScript.Shell" for the Wine prefix of the Windows tests: an
// in-process automation server whose one method, SendKeys, types as
// Windows' own does. Wine 8's WScript.Shell answers SendKeys with
// DISP_E_EXCEPTION and types nothing, so without it the program's real road
// (CLSIDFromProgID, CoCreateInstance, OleRun, GetIDsOfNames, Invoke) could
// not be followed to the game's window. The test prefix's fixture registers
// it under the ProgID; the program keeps asking for "wscript.shell".
//
// Reproduces: the SendKeys syntax — plain characters; "+", "^", "%" as
// Shift, Ctrl and Alt for the next key or a parenthesised group; "~" as
// Enter; braced characters ({+} {^} {%} {~} {{} {}} {(} {)} {[} {]}, any
// other single character), braced key names ({ENTER} {TAB} {BS} {F1} ...)
// with an optional repeat count ({LEFT 3}). Each key goes out through
// SendInput with its virtual-key code and its scan code (MapVirtualKeyW),
// Shift, Ctrl and Alt pressed around the characters whose key needs them
// (VkKeyScanW), as Windows' SendKeys does.
// Cannot: a character that no key of the keyboard layout gives is sent as a
// Unicode packet (VK_PACKET), which a DirectInput game never sees; the
// optional second argument (wait) is accepted and ignored, since SendInput
// returns only once the events are queued.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After <windows.h>, whose types it uses.
#include <oleauto.h>

#include <cwctype>
#include <string>
#include <string_view>
#include <vector>

// {8E6B5C9A-3F1D-4C2B-9A7E-5D4C3B2A1F0E}: this stand-in's own class.
extern "C" const CLSID CLSID_WScriptShellStandIn = {
    0x8E6B5C9A, 0x3F1D, 0x4C2B, {0x9A, 0x7E, 0x5D, 0x4C, 0x3B, 0x2A, 0x1F, 0x0E}};

namespace {

constexpr DISPID kSendKeysId = 1;
constexpr std::wstring_view kSendKeysName = L"SendKeys";

LONG serverLocks = 0;

bool SameIgnoringCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::towupper(a[i]) != std::towupper(b[i])) return false;
  }
  return true;
}

// The modifiers of VkKeyScanW's high byte and of "+", "^", "%".
enum Modifier : unsigned { kShift = 1, kControl = 2, kAlt = 4 };
constexpr struct {
  unsigned modifier;
  WORD virtualKey;
} kModifierKeys[] = {{kShift, VK_SHIFT}, {kControl, VK_CONTROL}, {kAlt, VK_MENU}};

struct KeyName {
  std::wstring_view name;
  WORD virtualKey;
};
constexpr KeyName kKeyNames[] = {
    {L"ENTER", VK_RETURN},
    {L"TAB", VK_TAB},
    {L"ESC", VK_ESCAPE},
    {L"ESCAPE", VK_ESCAPE},
    {L"BACKSPACE", VK_BACK},
    {L"BS", VK_BACK},
    {L"BKSP", VK_BACK},
    {L"BREAK", VK_CANCEL},
    {L"CAPSLOCK", VK_CAPITAL},
    {L"DELETE", VK_DELETE},
    {L"DEL", VK_DELETE},
    {L"DOWN", VK_DOWN},
    {L"UP", VK_UP},
    {L"LEFT", VK_LEFT},
    {L"RIGHT", VK_RIGHT},
    {L"END", VK_END},
    {L"HOME", VK_HOME},
    {L"HELP", VK_HELP},
    {L"INSERT", VK_INSERT},
    {L"INS", VK_INSERT},
    {L"NUMLOCK", VK_NUMLOCK},
    {L"PGDN", VK_NEXT},
    {L"PGUP", VK_PRIOR},
    {L"PRTSC", VK_SNAPSHOT},
    {L"SCROLLLOCK", VK_SCROLL},
};

class KeyTyper {
 public:
  void Type(std::wstring_view keys) {
    size_t at = 0;
    while (at < keys.size()) at = TypeOne(keys, at, 0);
    Flush();
  }

 private:
  // Types the item at the position (a key, a braced key or a group) with
  // the modifiers held; returns the position after it.
  size_t TypeOne(std::wstring_view keys, size_t at, unsigned held) {
    const wchar_t c = keys[at];
    switch (c) {
      case L'+':
      case L'^':
      case L'%': {
        const unsigned modifier = c == L'+' ? kShift : c == L'^' ? kControl : kAlt;
        if (at + 1 >= keys.size()) return at + 1;
        return TypeOne(keys, at + 1, held | modifier);
      }
      case L'~': Stroke(VK_RETURN, held); return at + 1;
      case L'(': {
        // The modifiers stay down for the whole group.
        Press(held, false);
        size_t inner = at + 1;
        while (inner < keys.size() && keys[inner] != L')') inner = TypeOne(keys, inner, 0);
        Press(held, true);
        return inner + 1;
      }
      case L'{': return TypeBraced(keys, at, held);
      default: TypeCharacter(c, held); return at + 1;
    }
  }

  // "{x}" for any one character x (so "{}}" is "}"), "{NAME}" or "{NAME n}".
  size_t TypeBraced(std::wstring_view keys, size_t at, unsigned held) {
    const size_t close = keys.find(L'}', at + 2);
    if (close == std::wstring_view::npos) {
      TypeCharacter(L'{', held);
      return at + 1;
    }
    std::wstring_view inside = keys.substr(at + 1, close - at - 1);
    int repeat = 1;
    if (const size_t blank = inside.rfind(L' '); blank != std::wstring_view::npos && blank > 0) {
      repeat = _wtoi(std::wstring(inside.substr(blank + 1)).c_str());
      inside = inside.substr(0, blank);
    }
    for (int i = 0; i < repeat; ++i) {
      if (inside.size() == 1) {
        TypeCharacter(inside[0], held);
      } else if (const WORD key = NamedKey(inside); key != 0) {
        Stroke(key, held);
      }
    }
    return close + 1;
  }

  static WORD NamedKey(std::wstring_view name) {
    for (const KeyName& known : kKeyNames) {
      if (SameIgnoringCase(name, known.name)) return known.virtualKey;
    }
    // F1 to F16.
    if (name.size() >= 2 && std::towupper(name[0]) == L'F') {
      const int number = _wtoi(std::wstring(name.substr(1)).c_str());
      if (number >= 1 && number <= 16) return static_cast<WORD>(VK_F1 + number - 1);
    }
    return 0;
  }

  void TypeCharacter(wchar_t c, unsigned held) {
    const SHORT scan = VkKeyScanW(c);
    if (scan == -1) {
      Unicode(c);
      return;
    }
    Stroke(static_cast<WORD>(scan & 0xFF), held | ((scan >> 8) & (kShift | kControl | kAlt)));
  }

  void Stroke(WORD virtualKey, unsigned modifiers) {
    Press(modifiers, false);
    Key(virtualKey, false);
    Key(virtualKey, true);
    Press(modifiers, true);
  }

  // Modifiers go down in the order Shift, Ctrl, Alt and up in reverse.
  void Press(unsigned modifiers, bool up) {
    if (!up) {
      for (const auto& key : kModifierKeys) {
        if ((modifiers & key.modifier) != 0) Key(key.virtualKey, false);
      }
    } else {
      for (auto key = std::rbegin(kModifierKeys); key != std::rend(kModifierKeys); ++key) {
        if ((modifiers & key->modifier) != 0) Key(key->virtualKey, true);
      }
    }
  }

  void Key(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs_.push_back(input);
  }

  void Unicode(wchar_t c) {
    for (const DWORD flags : {DWORD{KEYEVENTF_UNICODE}, DWORD{KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = c;
      input.ki.dwFlags = flags;
      inputs_.push_back(input);
    }
  }

  void Flush() {
    if (!inputs_.empty()) SendInput(static_cast<UINT>(inputs_.size()), inputs_.data(), sizeof(INPUT));
    inputs_.clear();
  }

  std::vector<INPUT> inputs_;
};

class Shell final : public IDispatch {
 public:
  Shell() { InterlockedIncrement(&serverLocks); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch)) {
      *object = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info != nullptr) *info = nullptr;
    return DISP_E_BADINDEX;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
    const bool known = names[0] != nullptr && SameIgnoringCase(names[0], kSendKeysName);
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    if (known) ids[0] = kSendKeysId;
    return known && count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT*,
                                   EXCEPINFO*, UINT* badArgument) override {
    if (member != kSendKeysId || (flags & DISPATCH_METHOD) == 0) return DISP_E_MEMBERNOTFOUND;
    if (parameters == nullptr || parameters->cArgs < 1 || parameters->cArgs > 2) return DISP_E_BADPARAMCOUNT;
    // The first argument comes last.
    VARIANT text;
    VariantInit(&text);
    if (FAILED(VariantChangeType(&text, &parameters->rgvarg[parameters->cArgs - 1], 0, VT_BSTR))) {
      if (badArgument != nullptr) *badArgument = parameters->cArgs - 1;
      return DISP_E_TYPEMISMATCH;
    }
    if (text.bstrVal != nullptr) KeyTyper().Type(std::wstring_view(text.bstrVal, SysStringLen(text.bstrVal)));
    VariantClear(&text);
    return S_OK;
  }

 private:
  ~Shell() { InterlockedDecrement(&serverLocks); }

  LONG references_ = 1;
};

class ShellFactory final : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
      *object = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // One static factory for the life of the module.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    Shell* shell = new Shell();
    const HRESULT result = shell->QueryInterface(riid, object);
    shell->Release();
    return result;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    if (lock) {
      InterlockedIncrement(&serverLocks);
    } else {
      InterlockedDecrement(&serverLocks);
    }
    return S_OK;
  }
};

ShellFactory factory;

}  // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE
    DllGetClassObject(REFCLSID classId, REFIID riid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (!IsEqualCLSID(classId, CLSID_WScriptShellStandIn)) return CLASS_E_CLASSNOTAVAILABLE;
  return factory.QueryInterface(riid, object);
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow() { return serverLocks == 0 ? S_OK : S_FALSE; }
