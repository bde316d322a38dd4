/*
 * A single-line edit box: a standard EDIT child window sits inside the kit's painted frame, and
 * LineProcedure replaces its window procedure, so that every insertion passes through
 * admittedInsertion, which limits it by the input filter and by the maximum length in GBK bytes.
 * Each step that may change the text then calls the change handler. The frame paints the border,
 * and the EDIT's background takes the colour the frame leaves at its centre, so the line blends
 * with the skin. Clipboard, undo, select-all and context-menu commands can be refused through the
 * filter's flags.
 */
#include "exui/EditboxEx.h"

#include "exui/FrameWindow.h"
#include "exui/InsertionRule.h"
#include "exui/win32/Painting.h"
#include "platform/win32/CommonControls.h"

#include <algorithm>

namespace exui {
namespace {

constexpr int kTextMarginX = 6;

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Windows' wide texts are UTF-16.
std::u16string_view Utf16(std::wstring_view text) {
  // Reinterprets without copying, which holds because wchar_t is 16 bits on Windows.
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

// The shape of converter GbkLength and AdmittedInsertion take; it returns ToGbk's success.
bool GbkOfWide(std::u16string_view text, Text& gbk) {
  return win32::ToGbk(std::wstring(reinterpret_cast<const wchar_t*>(text.data()), text.size()), gbk);
}

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  // A clipboard that cannot be opened, or one without Unicode text, yields an empty text.
  if (!OpenClipboard(owner)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data)); chars != nullptr) {
      // Copied while locked: the pointer is valid only until GlobalUnlock.
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// GetKeyState gives the state as of the message being handled, so it matches the keystroke, not
// the key's state now.
bool KeyIsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

EditboxEx::EditboxEx(FrameWindow* parent) : ControlEx(parent) {
  line_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_LEFT, 0, 0, 0, 0, handle(),
                          nullptr, GetModuleHandleW(nullptr), nullptr);
  // The box keeps its own maximum in GBK bytes; the EDIT's default of
  // 32,767 characters would cap a box that has none.
  SendMessageW(line_, EM_SETLIMITTEXT, 0, 0);
  // The user data leads LineProcedure to the box; the EDIT's own procedure is kept for
  // lineDefault.
  SetWindowLongPtrW(line_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  lineProcedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(line_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditboxEx::LineProcedure)));
  // A first guess only; paint() replaces it with the colour the frame actually leaves.
  background_ = RgbColour(8, 10, 12);
  backgroundBrush_ = CreateSolidBrush(background_);
  setAlignment(kAlignLeft | kAlignVCenter);
  if (parent != nullptr) parent->offerFocusTarget(line_);
}

EditboxEx::~EditboxEx() {
  // The EDIT's procedure goes back first, so messages sent while its window is destroyed never
  // reach this box.
  SetWindowLongPtrW(line_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(lineProcedure_));
  SetWindowLongPtrW(line_, GWLP_USERDATA, 0);
  DestroyWindow(line_);
  if (font_ != nullptr) DeleteObject(font_);
  DeleteObject(backgroundBrush_);
}

std::wstring EditboxEx::lineText() const {
  // One more for the terminating null GetWindowTextW writes; the resize to the count copied drops
  // it.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(line_)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(line_, text.data(), static_cast<int>(text.size()))));
  return text;
}

Text EditboxEx::content() const {
  Text content;
  win32::ToGbk(lineText(), content);
  return content;
}

void EditboxEx::setContent(const Text& content) { SetWindowTextW(line_, win32::ToWide(content).c_str()); }

// A negative maximum becomes 0.
void EditboxEx::setMaxLength(int bytes) { maxLength_ = std::max(bytes, 0); }

std::wstring EditboxEx::admittedInsertion(const std::wstring& text) const {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(line_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::wstring content = lineText();
  const InsertionLimits limits{
      inputFilter_, maxLength_,
      GbkLength(Utf16(content), GbkOfWide) - GbkLength(Utf16(content).substr(start, end - start), GbkOfWide)};
  const std::u16string admitted = AdmittedInsertion(Utf16(text), limits, GbkOfWide);
  return std::wstring(reinterpret_cast<const wchar_t*>(admitted.data()), admitted.size());
}

void EditboxEx::insertStep(const std::wstring& text) {
  const std::wstring admitted = admittedInsertion(text);
  // TRUE makes the replacement undoable.
  if (!admitted.empty()) SendMessageW(line_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(admitted.c_str()));
  // Notified even when nothing was admitted: a refused keystroke still counts as a step.
  notifyChanged();
}

void EditboxEx::notifyChanged() {
  if (!onChanged_) return;
  // Copied so the running handler survives if it replaces onChanged_.
  const std::function<void()> handler = onChanged_;  // it may set another
  handler();
}

void EditboxEx::paint(HDC dc, const RECT& client) {
  win32::PaintEditFrame(dc, client, GetFocus() == line_);
  // The line's ground is the frame's inside, whatever the skin draws there.
  const COLORREF inside = GetPixel(dc, client.right / 2, client.bottom / 2);
  // CLR_INVALID comes for a point outside the clip; an unchanged colour keeps the brush, so a
  // frame repaint does not also repaint the line.
  if (inside == CLR_INVALID || inside == background_) return;
  background_ = inside;
  DeleteObject(backgroundBrush_);
  backgroundBrush_ = CreateSolidBrush(background_);
  // TRUE erases, so the line's ground is redrawn with the new brush.
  InvalidateRect(line_, nullptr, TRUE);
}

void EditboxEx::appearanceChanged() {
  if (font_ != nullptr) DeleteObject(font_);
  font_ = win32::CreateFontOf(fontValue());
  SendMessageW(line_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  // All three horizontal styles are cleared before one is set; right wins over centre.
  LONG_PTR style = GetWindowLongPtrW(line_, GWL_STYLE) & ~LONG_PTR{ES_LEFT | ES_CENTER | ES_RIGHT};
  style |= (alignment() & kAlignRight) ? ES_RIGHT : (alignment() & kAlignHCenter) ? ES_CENTER : ES_LEFT;
  SetWindowLongPtrW(line_, GWL_STYLE, style);
  layOutLine();
  InvalidateRect(line_, nullptr, TRUE);
  repaint();
}

// The line is as high as its font's text and centred in the frame.
void EditboxEx::layOutLine() {
  RECT client;
  GetClientRect(handle(), &client);
  HDC dc = GetDC(line_);
  HGDIOBJ old = SelectObject(dc, font_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(line_, dc);
  // Example: a 16-pixel font in a 30-pixel client gives 18 pixels, top at 6; a 10-pixel client
  // caps it at 6, top at 2; it never goes below 0.
  const int height = std::min<int>(metrics.tmHeight + 2, std::max<int>(client.bottom - 4, 0));
  MoveWindow(line_, kTextMarginX, (client.bottom - height) / 2, std::max<int>(client.right - 2 * kTextMarginX, 0),
             height, TRUE);
}

LRESULT EditboxEx::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE: layOutLine(); return 0;
    // The EDIT asks its parent, this control's window, for its colours; the returned brush fills
    // the ground beyond the text.
    case WM_CTLCOLOREDIT: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, textColour());
      SetBkColor(dc, background_);
      return reinterpret_cast<LRESULT>(backgroundBrush_);
    }
    case WM_LBUTTONDOWN: SetFocus(line_); return 0;  // a press on the frame's margin
    default: return ControlEx::handleMessage(message, wParam, lParam);
  }
}

LRESULT EditboxEx::lineDefault(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(lineProcedure_, line_, message, wParam, lParam);
}

LRESULT EditboxEx::typedCharacter(wchar_t character) {
  // A character beyond the BMP comes in two halves.
  if (IsHighSurrogate(character)) {
    highSurrogate_ = character;
    return 0;
  }
  std::wstring typed(1, character);
  if (IsLowSurrogate(character) && highSurrogate_ != 0) typed.insert(typed.begin(), highSurrogate_);
  highSurrogate_ = 0;
  insertStep(typed);
  return 0;
}

LRESULT EditboxEx::inputMethodResult(LPARAM parts) {
  if (HIMC context = ImmGetContext(line_); context != nullptr) {
    // The size comes in bytes: 4 bytes are 2 wide characters.
    const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
    std::wstring result(bytes > 0 ? static_cast<std::size_t>(bytes) / sizeof(wchar_t) : 0, L'\0');
    if (bytes > 0) ImmGetCompositionStringW(context, GCS_RESULTSTR, result.data(), static_cast<DWORD>(bytes));
    ImmReleaseContext(line_, context);
    insertStep(result);
  }
  // The composition's other parts (the text still being composed) as usual.
  const LPARAM rest = parts & ~LPARAM{GCS_RESULTSTR | GCS_RESULTREADSTR | GCS_RESULTCLAUSE | GCS_RESULTREADCLAUSE};
  return rest != 0 ? lineDefault(WM_IME_COMPOSITION, 0, rest) : 0;
}

LRESULT EditboxEx::lineMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR:
      // These control characters, made by Ctrl combinations, are answered here so the EDIT never
      // inserts them as text.
      switch (wParam) {
        case 0x08:  // Backspace: a step even when nothing is left to remove
        {
          const LRESULT result = lineDefault(message, wParam, lParam);
          notifyChanged();
          return result;
        }
        case 0x7F:  // Ctrl+Backspace: a Backspace as well; the EDIT would insert it
          notifyChanged();
          return 0;
        case 0x01:  // Ctrl+A
          if (!refuses(kFilterRefuseSelectAll)) SendMessageW(line_, EM_SETSEL, 0, -1);
          return 0;
        case 0x03: SendMessageW(line_, WM_COPY, 0, 0); return 0;   // Ctrl+C
        case 0x16: SendMessageW(line_, WM_PASTE, 0, 0); return 0;  // Ctrl+V
        case 0x18: SendMessageW(line_, WM_CUT, 0, 0); return 0;    // Ctrl+X
        case 0x1A: SendMessageW(line_, WM_UNDO, 0, 0); return 0;   // Ctrl+Z
        default:
          // Enter, Tab, Esc and the other control characters insert nothing.
          if (wParam < 0x20) return 0;
          return typedCharacter(static_cast<wchar_t>(wParam));
      }
    case WM_IME_CHAR: return typedCharacter(static_cast<wchar_t>(wParam));
    case WM_IME_COMPOSITION:
      if (lParam & GCS_RESULTSTR) return inputMethodResult(lParam);
      break;
    case WM_PASTE:
      // Pasted text goes through insertStep, so the filter and the length limit apply to it as to
      // typing.
      if (!refuses(kFilterRefusePaste)) insertStep(ClipboardText(line_));
      return 0;
    case WM_CUT:
    case WM_UNDO:
    case EM_UNDO: {
      // A refused command returns 0 and changes nothing.
      if (refuses(message == WM_CUT ? kFilterRefuseCut : kFilterRefuseUndo)) return 0;
      const LRESULT result = lineDefault(message, wParam, lParam);
      notifyChanged();
      return result;
    }
    case WM_COPY:
      if (refuses(kFilterRefuseCopy)) return 0;
      break;
    case WM_CLEAR: {  // the menu's Delete
      const LRESULT result = lineDefault(message, wParam, lParam);
      notifyChanged();
      return result;
    }
    case WM_KEYDOWN: {
      // The EDIT's own Shift+Delete, Shift+Insert and Ctrl+Insert would
      // bypass the messages above.
      const bool shift = KeyIsDown(VK_SHIFT);
      const bool control = KeyIsDown(VK_CONTROL);
      // Sent back to this procedure, so these keys meet the same refusals and filtering as the
      // menu and Ctrl commands.
      if (wParam == VK_DELETE && shift && !control) return SendMessageW(line_, WM_CUT, 0, 0);
      if (wParam == VK_INSERT && shift && !control) return SendMessageW(line_, WM_PASTE, 0, 0);
      if (wParam == VK_INSERT && control && !shift) return SendMessageW(line_, WM_COPY, 0, 0);
      // Delete removes text on the key-down itself, so the step is notified here.
      if (wParam == VK_DELETE) {
        const LRESULT result = lineDefault(message, wParam, lParam);
        notifyChanged();
        return result;
      }
      break;
    }
    case WM_CONTEXTMENU:
      if (refuses(kFilterRefuseContextMenu)) return 0;
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      const LRESULT result = lineDefault(message, wParam, lParam);
      if (message == WM_SETFOCUS && frame() != nullptr) frame()->setFocusTarget(line_);
      repaint();  // the frame shows the focus
      return result;
    }
    default: break;
  }
  return lineDefault(message, wParam, lParam);
}

LRESULT CALLBACK EditboxEx::LineProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null once the destructor has cleared the link.
  auto* box = reinterpret_cast<EditboxEx*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (box == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return box->lineMessage(message, wParam, lParam);
}

}  // namespace exui
