// The user's keys that wait undelivered, on Qt. Input reaches the program in
// two steps: the platform's reader thread queues what the X server sends,
// and the GUI thread, each time its loop comes round, turns that into window
// system events, queued until delivered one by one. While a handler runs,
// only the first step goes on; both queues are looked at, never emptied.
#pragma once

namespace exui {

// Whether a key event is among the window system events not yet delivered:
// more input from the keyboard is on its way (exui/CoalescedChanges.h).
bool KeyIsWaiting();

// KeyPressIsWaiting() of exui/Kit.h is defined beside these.

}  // namespace exui
