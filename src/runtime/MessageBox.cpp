#include "runtime/MessageBox.h"

int ShowBoxThroughHooks(const Text& text, const Text& caption, unsigned flags);

int ShowMessageBox(const Text& text, unsigned flags, const Text& caption) {
  if ((flags & MB_SYSTEMMODAL) == 0) flags |= MB_TASKMODAL;
  return ShowBoxThroughHooks(text, caption, flags);
}
