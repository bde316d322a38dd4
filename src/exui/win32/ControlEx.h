// Base of the kit's controls on Win32: a child window of the frame that
// paints itself (double-buffered) through exui/win32/Painting.h, with a
// caption, a tag that is never shown, a font value, a text colour and an
// alignment; a name (the control's Chinese name, kept as the window's
// "Name" property for tools that look for it) and a place in its window.
//
// Every control's messages come to handleMessage(); a control overrides it
// for the messages it answers and hands the rest to the base. The frame
// owns its controls and frees them with itself.
#pragma once

#include "exui/ControlAppearance.h"
#include "exui/Kit.h"
#include "platform/win32/WindowsApi.h"
#include "runtime/Text.h"

#include <string>

namespace exui {

class FrameWindow;

class ControlEx : public ControlAppearance {
 public:
  // A child of the frame's client area, visible, at (0, 0) with no size
  // until placed; owned by the frame.
  explicit ControlEx(FrameWindow* parent);
  virtual ~ControlEx();
  ControlEx(const ControlEx&) = delete;
  ControlEx& operator=(const ControlEx&) = delete;

  HWND handle() const { return handle_; }

  Text name() const { return name_; }
  void setName(const Text& name);
  Rect place() const;
  void setPlace(const Rect& place);

 protected:
  // After the caption, font value, colour or alignment changed; repaints.
  void appearanceChanged() override;
  // Draws the control into dc (an off-screen bitmap of the client size).
  virtual void paint(HDC dc, const RECT& client);
  // Whether paint() covers every pixel, so that what lies beneath need not
  // be drawn first.
  virtual bool paintsWhole() const { return false; }
  // Whether the mouse reaches the control; one that takes none answers hit
  // tests as transparent, so a press goes to what lies beneath.
  virtual bool takesMouse() const { return true; }
  // Answers one message; the base paints, and hands the rest to
  // DefWindowProcW.
  virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void repaint() const { InvalidateRect(handle_, nullptr, FALSE); }
  FrameWindow* frame() const { return frame_; }
  std::wstring captionText() const;

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND handle_ = nullptr;
  FrameWindow* frame_ = nullptr;
  Text name_;
};

// The control whose window this is, or nullptr.
ControlEx* ControlOf(HWND window);

}  // namespace exui
