// What the kit's two backends (Qt on Linux, Win32 on Windows) share, and all
// the program's own code may use of the kit besides the controls' classes:
// places and alignments, image skins, input filters, the list's sizes and
// commands, the controls' events, and the application's message loop and
// message boxes. Each backend implements the functions declared here.
#pragma once

#include "runtime/Text.h"

#include <functional>

namespace exui {

class ButtonEx;
class EditboxEx;
class SuperlistboxEx;

// A control's place in its window, in pixels.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  Rect translated(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
  bool operator==(const Rect&) const = default;
};

// Alignment flags of a control's text; the values are Qt's.
using Alignment = unsigned;
inline constexpr Alignment kAlignLeft = 0x01;
inline constexpr Alignment kAlignRight = 0x02;
inline constexpr Alignment kAlignHCenter = 0x04;
inline constexpr Alignment kAlignTop = 0x20;
inline constexpr Alignment kAlignBottom = 0x40;
inline constexpr Alignment kAlignVCenter = 0x80;
inline constexpr Alignment kAlignCenter = kAlignHCenter | kAlignVCenter;

// Captionless image skins of a button, each 32 x 32 in three states.
enum class ImageSkin { None, Minimise, Close };

// An edit box's input filter flag word: each bit refuses one kind of input.
// 0 refuses nothing.
enum InputFilterFlag : unsigned {
  kFilterNone = 0,
  // Only the digits 0-9 may be typed, pasted or committed; an insertion
  // that holds anything else is refused whole ("12a3" inserts nothing).
  kFilterDigitsOnly = 0x0001,
  kFilterRefuseUndo = 0x0002,
  kFilterRefuseCut = 0x0004,
  kFilterRefuseCopy = 0x0008,
  kFilterRefusePaste = 0x0010,
  kFilterRefuseSelectAll = 0x0020,
  kFilterRefuseContextMenu = 0x0200,  // no right-click menu (512)
};

// The multi-column list: rows and columns counted from 1.
inline constexpr int kListRowHeight = 30;
inline constexpr int kListHeaderHeight = 40;
inline constexpr int kAppend = -1;  // position for "after the last one"

// The top strip of a skinned window by which the user drags it.
inline constexpr int kDragStripHeight = 55;

// Events. A handler set here replaces the one set before.
// The left button was pressed and released over the button.
void OnClicked(ButtonEx& button, std::function<void()> handler);
// The left button went down over a cell of the list.
void OnRowPressed(SuperlistboxEx& list, std::function<void(int row, int column)> handler);
// The box's change events for a handler that is slow, such as one that
// reloads a list: changes that a newer change of the same box replaced while
// the handler was busy are skipped, and the latest always reaches it (see
// CoalescedChanges.h).
void OnChangedCoalesced(EditboxEx& box, std::function<void()> handler);

// The application: one per program, made first. className is the class
// under which its windows register (WM_CLASS on X11, the window class on
// Windows).
class Application {
 public:
  Application(int& argc, char** argv, const char* className);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
};

// Runs the message loop until QuitMessageLoop(); closing windows alone does
// not end it. Returns the code given to QuitMessageLoop().
int RunMessageLoop();
void QuitMessageLoop(int code);
// Runs task from the message loop, after the event being handled now has
// been handled to its end.
void PostToMessageLoop(std::function<void()> task);
// Dispatches every pending event, and what the handlers so run have posted,
// until the queue is empty or a quit request is next.
void DispatchPendingEvents();

// Input that overtakes a long task. While a handler runs, the user's keys
// wait undelivered; a task that would be wasted by them (a load for a search
// text that is being typed on) may look now and then, stop early and leave
// them to the loop.
// Whether a key press waits that the program has not been handed yet. Looks
// only: nothing is delivered or dispatched.
bool KeyPressIsWaiting();
// Runs task from the message loop once the keys waiting now have been
// delivered and the changes they made have reached their handlers (see
// OnChangedCoalesced), so that what those handlers start comes first.
void PostAfterWaitingInput(std::function<void()> task);

// A message box without owner window, with Windows' MB_ flags (icon, task
// modality); GBK texts. Returns the number of the button that closed it.
int ShowMessageBox(const Text& text, const Text& caption, unsigned flags);

}  // namespace exui

// The kit's list commands, over SuperlistboxEx.
namespace exui {
struct FontValue;
}
int exui_charulie_SuperlistboxEx(exui::SuperlistboxEx* list, int position, int width, const Text& title,
                                 const exui::FontValue& cellFont, unsigned cellColour);
int exui_charuxiangmu_SuperlistboxEx(exui::SuperlistboxEx* list, int position, bool repaint);
void exui_zhibiaoti_SuperlistboxEx(exui::SuperlistboxEx* list, int row, int column, const Text& text, bool repaint);
Text exui_qubiaoti_SuperlistboxEx(const exui::SuperlistboxEx* list, int row, int column);
void exui_shanchuquanbu_SuperlistboxEx(exui::SuperlistboxEx* list);
void exui_zhixuanzhong_SuperlistboxEx(exui::SuperlistboxEx* list, int row, bool selected);
void exui_shuaxin_SuperlistboxEx(exui::SuperlistboxEx* list, int row);
