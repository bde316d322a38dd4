#include "exui/CoalescedChanges.h"

#include "exui/EditboxEx.h"
#include "exui/Kit.h"
#include "exui/qt/WaitingInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace exui {
namespace {

const QEvent::Type kHandOverEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kAfterInputEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Below the hand-over's priority: a change held now reaches its handler
// before a task that waits for the input.
constexpr int kAfterInputPriority = Qt::LowEventPriority - 1;

int heldChanges = 0;

class AfterInputTask : public QEvent {
 public:
  explicit AfterInputTask(std::function<void()> task) : QEvent(kAfterInputEvent), task(std::move(task)) {}
  std::function<void()> task;
};

// Runs a task posted for after the waiting input, or posts it once more
// while input is still to come: the loop delivers the window system's
// events between two rounds of posted ones.
class AfterInputRunner : public QObject {
 protected:
  void customEvent(QEvent* event) override {
    if (event->type() != kAfterInputEvent) return;
    std::function<void()> task = std::move(static_cast<AfterInputTask*>(event)->task);
    if (KeyPressIsWaiting() || CoalescedChanges::AnyHeld()) {
      PostAfterWaitingInput(std::move(task));
    } else {
      task();
    }
  }
};

AfterInputRunner* Runner() {
  static QPointer<AfterInputRunner> runner;
  if (runner == nullptr) {
    runner = new AfterInputRunner;
    runner->setParent(QCoreApplication::instance());
  }
  return runner;
}

}  // namespace

CoalescedChanges::CoalescedChanges(EditboxEx& box, std::function<void()> handler)
    : QObject(&box), box_(box), handler_(std::move(handler)) {
  connect(&box_, &EditboxEx::changed, this, &CoalescedChanges::boxChanged);
}

CoalescedChanges::~CoalescedChanges() { setHeld(false); }

bool CoalescedChanges::AnyHeld() { return heldChanges > 0; }

void CoalescedChanges::setHeld(bool held) {
  if (held == held_) return;
  held_ = held;
  heldChanges += held ? 1 : -1;
}

void CoalescedChanges::boxChanged() {
  if (!KeyIsWaiting()) {
    setHeld(false);  // this newer change replaces a held one
    QCoreApplication::instance()->removeEventFilter(this);
    runHandler();
    return;
  }
  if (held_) return;
  setHeld(true);
  // The filter hands the change over before input for another control;
  // the posted event, after the waiting input has been delivered (the
  // window system's queue is emptied in one go, before posted events).
  QCoreApplication::instance()->installEventFilter(this);
  QCoreApplication::postEvent(this, new QEvent(kHandOverEvent), Qt::LowEventPriority);
}

void CoalescedChanges::handOver() {
  if (!held_) return;
  setHeld(false);
  QCoreApplication::instance()->removeEventFilter(this);
  runHandler();
}

void CoalescedChanges::runHandler() {
  // The handler is slow: the box shows what was typed before it starts.
  box_.repaint();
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

void PostAfterWaitingInput(std::function<void()> task) {
  QCoreApplication::postEvent(Runner(), new AfterInputTask(std::move(task)), kAfterInputPriority);
}

}  // namespace exui
