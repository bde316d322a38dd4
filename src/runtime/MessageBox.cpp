/*
 * Adds MB_TASKMODAL to the flags unless MB_SYSTEMMODAL is set, then shows the box through the
 * installed screen hook.
 */
#include "runtime/MessageBox.h"

#include "runtime/ScreenHooks.h"

int ShowMessageBox(const Text& text, unsigned flags, const Text& caption) {
  if ((flags & MB_SYSTEMMODAL) == 0) flags |= MB_TASKMODAL;
  return ShowBoxThroughHooks(text, caption, flags);
}
