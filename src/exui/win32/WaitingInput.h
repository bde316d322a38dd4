// The user's keys that wait undelivered, on Win32: key input in the thread's
// queue (GetQueueStatus), and key messages posted to it (a character that
// TranslateMessage made, or one that a program posted). Looking dispatches
// nothing of the queue; Windows may deliver messages sent from other
// threads meanwhile, as it does on every look at a queue, and Wine takes in
// what its X server has sent (the window manager's activation among it).
#pragma once

namespace exui {

// Whether any key message waits, a release included: more input from the
// keyboard is on its way (exui/CoalescedChanges.h).
bool KeyIsWaiting();

// KeyPressIsWaiting() of exui/Kit.h is defined beside it.

}  // namespace exui
