// The one X11 connection that the window, keyboard and automation services
// of this folder share, and a trap for the protocol errors that a request on
// someone else's window can raise. Used only inside this folder.
#pragma once

#include <X11/Xlib.h>

namespace win::x11 {

// The display named by DISPLAY, opened on first use and kept for the life of
// the process; nullptr when there is none (every service then fails).
Display* SharedDisplay();

// Collects the protocol errors of the requests made while it lives, instead
// of Xlib's default handler ending the process (a window can vanish between
// the lookup and the request). Restores the previous handler when done.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display);
  ~ErrorTrap();
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  // Waits for the server to handle every request so far; true when none of
  // them failed.
  bool Succeeded();

 private:
  Display* display_;
  int (*previousHandler_)(Display*, XErrorEvent*);
};

// True when the server runs the XTest extension that synthesises input.
bool HasXTest(Display* display);

}  // namespace win::x11
