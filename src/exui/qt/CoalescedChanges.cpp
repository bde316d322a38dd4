#include "exui/CoalescedChanges.h"

#include "exui/EditboxEx.h"

#include <qpa/qwindowsysteminterface_p.h>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace exui {
namespace {

const QEvent::Type kHandOverEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Only a key can bring a newer change quickly; the queue also carries the
// window system's own events (exposure, activation), which bring none. Qt
// offers this look only in its private platform interface.
bool KeyIsWaiting() {
  return QWindowSystemInterfacePrivate::peekWindowSystemEvent(QWindowSystemInterfacePrivate::Key) != nullptr;
}

}  // namespace

CoalescedChanges::CoalescedChanges(EditboxEx& box, std::function<void()> handler)
    : QObject(&box), box_(box), handler_(std::move(handler)) {
  connect(&box_, &EditboxEx::changed, this, &CoalescedChanges::boxChanged);
}

void CoalescedChanges::boxChanged() {
  if (!KeyIsWaiting()) {
    held_ = false;  // this newer change replaces a held one
    QCoreApplication::instance()->removeEventFilter(this);
    handler_();
    return;
  }
  if (held_) return;
  held_ = true;
  // The filter hands the change over before input for another control;
  // the posted event, after the waiting input has been delivered (the
  // window system's queue is emptied in one go, before posted events).
  QCoreApplication::instance()->installEventFilter(this);
  QCoreApplication::postEvent(this, new QEvent(kHandOverEvent), Qt::LowEventPriority);
}

void CoalescedChanges::handOver() {
  if (!held_) return;
  held_ = false;
  QCoreApplication::instance()->removeEventFilter(this);
  handler_();
}

bool CoalescedChanges::isTheBox(const QObject* object) const { return object == &box_ || object == box_.line(); }

bool CoalescedChanges::eventFilter(QObject* watched, QEvent* event) {
  // Input reaches a widget through its window first; it is judged when it
  // reaches the widget itself. Keys go to the widget with the focus.
  if (held_ && event->isInputEvent() && watched->isWidgetType() && !isTheBox(watched)) handOver();
  return false;
}

void CoalescedChanges::customEvent(QEvent* event) {
  if (event->type() == kHandOverEvent) handOver();
}

void OnChangedCoalesced(EditboxEx& box, std::function<void()> handler) {
  for (CoalescedChanges* earlier : box.findChildren<CoalescedChanges*>(Qt::FindDirectChildrenOnly)) delete earlier;
  new CoalescedChanges(box, std::move(handler));
}

}  // namespace exui
