/*
 * Gives the one MainForm, made on first call and kept afterwards.
 */
#include "form/MainForm.h"

MainForm& MainWindow() {
  static MainForm form;
  return form;
}
