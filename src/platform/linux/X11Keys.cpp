// Key strokes through XTest (no Windows counterpart: the plumbing under
// keybd_event and SendKeys).
#include "platform/linux/X11Keys.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstring>

namespace win::x11 {

namespace {

constexpr unsigned kLatin1End = 0x100;
constexpr KeySym kUnicodeKeysymBase = 0x01000000;  // keysyms for Unicode characters past Latin-1

KeySym KeysymOfCharacter(char32_t character) {
  switch (character) {
    case U'\n':
    case U'\r': return XK_Return;
    case U'\t': return XK_Tab;
    // For example 'é' (U+00E9) gives keysym 0xE9 and '€' (U+20AC) gives 0x010020AC; newline and
    // carriage return both type Return.
    default: return character < kLatin1End ? KeySym{character} : kUnicodeKeysymBase + character;
  }
}

}  // namespace

// Scans the keycodes of the core keyboard's names for the first match, comparing XkbKeyNameLength
// bytes since a key name need not be terminated; the map is freed whether or not one matched.
KeyCode KeycodeOfKeyName(Display* display, const char* xkbKeyName) {
  XkbDescPtr keyboard = XkbGetMap(display, 0, XkbUseCoreKbd);
  if (keyboard == nullptr) return 0;
  KeyCode found = 0;
  if (XkbGetNames(display, XkbKeyNamesMask, keyboard) == Success && keyboard->names != nullptr) {
    for (int keycode = keyboard->min_key_code; keycode <= keyboard->max_key_code && found == 0; ++keycode) {
      if (std::strncmp(keyboard->names->keys[keycode].name, xkbKeyName, XkbKeyNameLength) == 0) {
        found = static_cast<KeyCode>(keycode);
      }
    }
  }
  XkbFreeKeyboard(keyboard, 0, True);
  return found;
}

void FakeKey(Display* display, KeyCode keycode, bool press) {
  XTestFakeKeyEvent(display, keycode, press ? True : False, CurrentTime);
  // XSync waits until the server has processed the event, so successive fakes take effect in the
  // order sent.
  XSync(display, False);
}

bool TypeCharacter(Display* display, char32_t character) {
  const KeySym keysym = KeysymOfCharacter(character);
  const KeyCode keycode = XKeysymToKeycode(display, keysym);
  if (keycode == 0) return false;
  // Level 1 of the key's first group is the shifted character.
  const bool needsShift =
      XkbKeycodeToKeysym(display, keycode, 0, 0) != keysym && XkbKeycodeToKeysym(display, keycode, 0, 1) == keysym;
  const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
  // Shift goes down before the key and up after it; on a US layout '!' sits at level 1 of the key
  // for '1', so it is typed shifted.
  if (needsShift) FakeKey(display, shift, true);
  FakeKey(display, keycode, true);
  FakeKey(display, keycode, false);
  if (needsShift) FakeKey(display, shift, false);
  return true;
}

}  // namespace win::x11
