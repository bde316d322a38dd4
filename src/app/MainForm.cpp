/*
 * Hands out the process's single MainForm, built on the first call.
 */
#include "app/MainForm.h"

MainForm& MainWindow() {
  static MainForm form;
  return form;
}
