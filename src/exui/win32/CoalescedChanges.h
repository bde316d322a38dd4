// An edit box's change events for a slow handler, on Win32 (the rules are
// those of exui/CoalescedChanges.h). A keystroke waits when the thread's
// queue holds key input (GetQueueStatus(QS_KEY)) or a key message posted to
// it (a character that TranslateMessage made, or one posted by a program).
// The kit's message loop (RunMessageLoop, DispatchPendingEvents) shows each
// message to the held changes before and after dispatching it: a held change
// is handed over before input for another window than the box's, and after
// a message once no keystroke waits any longer. A task posted to the loop
// hands it over as well where another loop (a message box's) dispatches.
// Tasks posted for after the waiting input run after that, once no change is
// held either.
#pragma once

#include "platform/win32/WindowsApi.h"

#include <functional>
#include <memory>

namespace exui {

class EditboxEx;

class CoalescedChanges : public std::enable_shared_from_this<CoalescedChanges> {
 public:
  // The handler runs for the box's changes from now on. Made shared, since
  // a task posted to the loop may outlive it.
  CoalescedChanges(EditboxEx& box, std::function<void()> handler);
  ~CoalescedChanges();
  CoalescedChanges(const CoalescedChanges&) = delete;
  CoalescedChanges& operator=(const CoalescedChanges&) = delete;

  void boxChanged();
  void beforeDispatch(const MSG& message);
  void afterDispatch();
  bool holds() const { return held_; }

 private:
  void handOver();
  void runHandler();
  bool isTheBox(HWND window) const;

  EditboxEx& box_;
  std::function<void()> handler_;
  bool held_ = false;
};

// For the kit's message loop: every message it dispatches, around the
// dispatch.
void BeforeDispatch(const MSG& message);
void AfterDispatch();

}  // namespace exui
