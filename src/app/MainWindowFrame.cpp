/*
 * Top-level widget that turns a system close into a destruction request.
 */
#include "app/MainWindowFrame.h"

#include "exui/WindowEx.h"

#include <QCloseEvent>

MainWindowFrame::MainWindowFrame(void (*requestDestruction)()) : requestDestruction_(requestDestruction) {
  setWindowTitle(QStringLiteral("Karvenlo"));
  exui::MakeBorderless(*this);
}

void MainWindowFrame::closeEvent(QCloseEvent* event) {
  // Ignored, so the window stays until the posted destruction runs.
  event->ignore();
  requestDestruction_();
}
