// The shared X11 connection and its error trap (no Windows counterpart: the
// plumbing under the window, keyboard and automation services).
#include "platform/linux/X11Connection.h"

#include <X11/extensions/XTest.h>

namespace win::x11 {

namespace {
// Xlib's error handler is process-wide and has no context argument.
int trappedErrorCode = Success;

int RecordError(Display*, XErrorEvent* error) {
  trappedErrorCode = error->error_code;
  return 0;
}
}  // namespace

Display* SharedDisplay() {
  static Display* const display = XOpenDisplay(nullptr);
  return display;
}

ErrorTrap::ErrorTrap(Display* display) : display_(display) {
  XSync(display_, False);
  trappedErrorCode = Success;
  previousHandler_ = XSetErrorHandler(RecordError);
}

ErrorTrap::~ErrorTrap() {
  XSync(display_, False);
  XSetErrorHandler(previousHandler_);
}

bool ErrorTrap::Succeeded() {
  XSync(display_, False);
  return trappedErrorCode == Success;
}

bool HasXTest(Display* display) {
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  return XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) == True;
}

}  // namespace win::x11
