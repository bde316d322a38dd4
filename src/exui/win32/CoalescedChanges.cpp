#include "exui/win32/CoalescedChanges.h"

#include "exui/EditboxEx.h"
#include "exui/Kit.h"
#include "exui/win32/WaitingInput.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace exui {
namespace {

// The live coalescers, which the loop shows its messages to.
std::vector<CoalescedChanges*>& Coalescers() {
  static std::vector<CoalescedChanges*> coalescers;
  return coalescers;
}

// Tasks for after the waiting input (PostAfterWaitingInput), in order.
std::vector<std::function<void()>>& AfterInputTasks() {
  static std::vector<std::function<void()>> tasks;
  return tasks;
}

bool AnyChangeHeld() {
  return std::ranges::any_of(Coalescers(), [](const CoalescedChanges* coalescer) { return coalescer->holds(); });
}

void RunAfterInputTasksOnceInputIsDelivered() {
  if (AfterInputTasks().empty() || KeyIsWaiting() || AnyChangeHeld()) return;
  // A task may post more; they wait for the next round.
  const std::vector<std::function<void()>> tasks = std::exchange(AfterInputTasks(), {});
  for (const std::function<void()>& task : tasks) task();
}

bool IsInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) || message == WM_IME_CHAR ||
         message == WM_IME_COMPOSITION;
}

}  // namespace

CoalescedChanges::CoalescedChanges(EditboxEx& box, std::function<void()> handler)
    : box_(box), handler_(std::move(handler)) {
  Coalescers().push_back(this);
}

CoalescedChanges::~CoalescedChanges() { std::erase(Coalescers(), this); }

void CoalescedChanges::boxChanged() {
  if (!KeyIsWaiting()) {
    held_ = false;  // this newer change replaces a held one
    runHandler();
    return;
  }
  if (held_) return;
  held_ = true;
  PostToMessageLoop([weak = weak_from_this()] {
    if (auto self = weak.lock(); self != nullptr && !KeyIsWaiting()) self->handOver();
  });
}

void CoalescedChanges::handOver() {
  if (!held_) return;
  held_ = false;
  runHandler();
}

void CoalescedChanges::runHandler() {
  // The handler is slow: the box shows what was typed before it starts.
  RedrawWindow(box_.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  handler_();
}

bool CoalescedChanges::isTheBox(HWND window) const {
  return window == box_.handle() || IsChild(box_.handle(), window) != FALSE;
}

void CoalescedChanges::beforeDispatch(const MSG& message) {
  if (held_ && IsInput(message.message) && !isTheBox(message.hwnd)) handOver();
}

void CoalescedChanges::afterDispatch() {
  if (held_ && !KeyIsWaiting()) handOver();
}

void BeforeDispatch(const MSG& message) {
  // A handler may make or free coalescers: each one still alive in turn.
  const std::vector<CoalescedChanges*> coalescers = Coalescers();
  for (CoalescedChanges* coalescer : coalescers)
    if (std::ranges::find(Coalescers(), coalescer) != Coalescers().end()) coalescer->beforeDispatch(message);
}

void AfterDispatch() {
  const std::vector<CoalescedChanges*> coalescers = Coalescers();
  for (CoalescedChanges* coalescer : coalescers)
    if (std::ranges::find(Coalescers(), coalescer) != Coalescers().end()) coalescer->afterDispatch();
  RunAfterInputTasksOnceInputIsDelivered();
}

void OnChangedCoalesced(EditboxEx& box, std::function<void()> handler) {
  auto coalescer = std::make_shared<CoalescedChanges>(box, std::move(handler));
  box.setChangedHandler([coalescer] { coalescer->boxChanged(); });
}

// A posted message is taken before input, so a task that waits for the input
// cannot simply be posted (nor post itself again while input waits, which
// would keep the input out for good): it runs after the dispatch that leaves
// no key waiting, and from a posted message if nothing waits now.
void PostAfterWaitingInput(std::function<void()> task) {
  AfterInputTasks().push_back(std::move(task));
  PostToMessageLoop(RunAfterInputTasksOnceInputIsDelivered);
}

}  // namespace exui
