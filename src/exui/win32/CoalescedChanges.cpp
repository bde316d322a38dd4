#include "exui/win32/CoalescedChanges.h"

#include "exui/EditboxEx.h"
#include "exui/Kit.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace exui {
namespace {

// The live coalescers, which the loop shows its messages to.
std::vector<CoalescedChanges*>& Coalescers() {
  static std::vector<CoalescedChanges*> coalescers;
  return coalescers;
}

bool KeyIsWaiting() {
  if (HIWORD(GetQueueStatus(QS_KEY)) != 0) return true;
  MSG waiting;
  return PeekMessageW(&waiting, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE | PM_NOYIELD) != FALSE;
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
    handler_();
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
}

void OnChangedCoalesced(EditboxEx& box, std::function<void()> handler) {
  auto coalescer = std::make_shared<CoalescedChanges>(box, std::move(handler));
  box.setChangedHandler([coalescer] { coalescer->boxChanged(); });
}

}  // namespace exui
