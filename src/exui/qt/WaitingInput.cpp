#include "exui/qt/WaitingInput.h"

#include "exui/Kit.h"

#include <QtGui/private/qtx11extras_p.h>
#include <qpa/qwindowsysteminterface_p.h>

namespace exui {
namespace {

bool IsKeyPress(xcb_generic_event_t* event, void* /*peekerData*/) {
  return (event->response_type & ~0x80) == XCB_KEY_PRESS;  // the high bit marks a sent event
}

// What the X server has sent and Qt has not yet taken in. Only a press brings
// new input; a release (that of the key being handled, say) brings none.
bool XKeyPressIsQueued() {
  static const bool x11 = QX11Info::isPlatformX11();
  return x11 && QX11Info::peekEventQueue(IsKeyPress);
}

}  // namespace

// Only a key can bring a newer change quickly; the queue also carries the
// window system's own events (exposure, activation), which bring none. Qt
// offers this look only in its private platform interface.
bool KeyIsWaiting() {
  return QWindowSystemInterfacePrivate::peekWindowSystemEvent(QWindowSystemInterfacePrivate::Key) != nullptr;
}

// Qt shows only the first waiting key event of its own queue, so a release
// there may hide a press behind it: any key event counts.
bool KeyPressIsWaiting() { return KeyIsWaiting() || XKeyPressIsQueued(); }

}  // namespace exui
