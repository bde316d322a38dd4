#include "exui/win32/WaitingInput.h"

#include "exui/Kit.h"
#include "platform/win32/WindowsApi.h"

#include <utility>

namespace exui {
namespace {

bool KeyMessageIsQueued(UINT first, UINT last) {
  MSG waiting;
  return PeekMessageW(&waiting, nullptr, first, last, PM_NOREMOVE | PM_NOYIELD) != FALSE;
}

// The key messages that bring input: all but the releases (WM_KEYUP,
// WM_SYSKEYUP), which come after the press of the key being handled.
constexpr std::pair<UINT, UINT> kKeyPressMessages[] = {
    {WM_KEYDOWN, WM_KEYDOWN}, {WM_CHAR, WM_SYSKEYDOWN}, {WM_SYSCHAR, WM_UNICHAR}};

}  // namespace

bool KeyIsWaiting() {
  if (HIWORD(GetQueueStatus(QS_KEY)) != 0) return true;
  return KeyMessageIsQueued(WM_KEYFIRST, WM_KEYLAST);
}

// Looked for through the queue itself, not only its status: Wine takes in
// what its X server has sent on a look into the queue that finds nothing,
// and its status sees only what has been taken in.
bool KeyPressIsWaiting() {
  for (const auto& [first, last] : kKeyPressMessages)
    if (KeyMessageIsQueued(first, last)) return true;
  return false;
}

}  // namespace exui
