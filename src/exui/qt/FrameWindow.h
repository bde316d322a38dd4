// The Qt side of exui/FrameWindow.h.
#pragma once

#include "platform/WinTypes.h"
#include "runtime/Text.h"

#include <QWidget>
#include <functional>

namespace exui {

class FrameWindow : public QWidget {
  Q_OBJECT
 public:
  // Created hidden; title is GBK.
  FrameWindow(const Text& title, int width, int height);

  void setCloseRequestHandler(std::function<void()> handler) { onCloseRequest_ = std::move(handler); }

  // Shows the window centred on the primary screen.
  void showCentred();
  void minimise() { showMinimized(); }
  win::HWND handle() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> onCloseRequest_;
};

// Frameless, minimisable, with its own taskbar button.
void MakeBorderless(QWidget& window);

}  // namespace exui
