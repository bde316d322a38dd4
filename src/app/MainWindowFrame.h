// The main window's top-level widget: borderless, titled "Karvenlo" for the
// taskbar. A close request from the system takes the same road as the close
// button: it asks for the destruction instead of closing on the spot.
#pragma once

#include <QWidget>

class MainWindowFrame : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindowFrame(void (*requestDestruction)());

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void (*requestDestruction_)();
};
