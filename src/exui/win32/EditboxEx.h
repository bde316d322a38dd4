// A framed single-line edit box on Win32 whose content is a GBK text: the
// kit draws the frame, and a child EDIT control, subclassed, takes the
// keyboard and the mouse. Every way the EDIT would insert text (a typed
// character, paste by key or menu, an input method's commit) goes through
// one admission, with the filter and the byte maximum of exui/EditboxEx.h;
// the change handler runs after each editing step listed there. Windows'
// EDIT has one level of undo and no redo, so Ctrl+Y does nothing here.
#pragma once

#include "exui/ControlEx.h"

#include <functional>
#include <string>

namespace exui {

class EditboxEx : public ControlEx {
 public:
  explicit EditboxEx(FrameWindow* parent);
  ~EditboxEx() override;

  // The content; caption() and setCaption() are the same.
  Text content() const;
  void setContent(const Text& content);
  Text caption() const override { return content(); }
  void setCaption(const Text& caption) override { setContent(caption); }

  int maxLength() const { return maxLength_; }  // bytes, 0 for none
  void setMaxLength(int bytes);

  unsigned inputFilter() const { return inputFilter_; }
  void setInputFilter(unsigned flags) { inputFilter_ = flags; }

  // The EDIT control that takes the keyboard and the mouse (for focus and
  // for tests).
  HWND line() const { return line_; }

  // Runs after every editing step; replaces the handler set before.
  void setChangedHandler(std::function<void()> handler) { onChanged_ = std::move(handler); }

 protected:
  void paint(HDC dc, const RECT& client) override;
  void appearanceChanged() override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static LRESULT CALLBACK LineProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT lineMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT lineDefault(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT typedCharacter(wchar_t character);
  LRESULT inputMethodResult(LPARAM parts);

  // The part of an insertion that the filter and the maximum admit; empty
  // when it is refused.
  std::wstring admittedInsertion(const std::wstring& text) const;
  // An insertion as one editing step: what is admitted replaces the
  // selection, and the change handler runs whatever was admitted.
  void insertStep(const std::wstring& text);
  bool refuses(unsigned flag) const { return (inputFilter_ & flag) != 0; }
  void notifyChanged();
  void layOutLine();
  std::wstring lineText() const;

  HWND line_ = nullptr;
  WNDPROC lineProcedure_ = nullptr;  // the EDIT's own
  HFONT font_ = nullptr;
  HBRUSH backgroundBrush_ = nullptr;
  COLORREF background_ = 0;
  wchar_t highSurrogate_ = 0;  // the first half of a character typed in two messages
  int maxLength_ = 0;
  unsigned inputFilter_ = kFilterNone;
  std::function<void()> onChanged_;
};

}  // namespace exui
