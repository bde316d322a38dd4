// An edit box's change events for a handler that is slow, such as one that
// reloads a list on every change. The program has one thread and no timers,
// so while a handler runs, further keystrokes wait in the window system's
// queue; run one by one, each would cost a whole reload of its own.
//
// A change made while no keystroke waits reaches the handler at once, inside
// its editing step, as a plain connection would. A change made while another
// keystroke already waits is held: the box's next change replaces it, and it reaches
// the handler only when nothing newer came, which is
//   - before any input for another control is delivered (a press on the
//     list, a click on a button), so the handler still runs before whatever
//     followed the change, and sees the same state it would have seen; or
//   - when the event loop comes back to its posted events, after the waiting
//     input has been delivered.
// So only changes that a newer change of the same box replaced are skipped,
// and the latest change always reaches the handler. The box is painted
// before the handler starts, so what was typed shows while it runs.
//
// On Qt the waiting keystrokes are those in the window system's queue of
// events not yet delivered; on Windows (win32/) they are the thread's queued key
// messages (GetQueueStatus(QS_KEY)); see WaitingInput.h of each.
#pragma once

#ifdef _WIN32
#include "exui/win32/CoalescedChanges.h"
#else
#include "exui/qt/CoalescedChanges.h"
#endif
