// The main window as data: one row per control, in the order they are made.
#pragma once

#include "runtime/Text.h"

#include <QRect>
#include <Qt>
#include <vector>

enum class ControlKind { Picture, Label, Button, MinimiseButton, CloseButton, List, Editbox, WindowSkin };

// Which of the window's font values a control's text uses.
enum class FontRole { None, Button, Label, Small };

struct ControlLayout {
  Text name;  // the object name, GBK
  ControlKind kind;
  QRect geometry;  // left, top, width, height in the window
  Text text;       // caption or content as created, GBK
  FontRole font;
  Qt::Alignment alignment;
  void (*handler)();  // click or change handler; the list's is OnListPressed
  int maxLength = 0;  // an edit box's maximum in bytes, 0 for none
};

inline constexpr int kMainWindowWidth = 766;
inline constexpr int kMainWindowHeight = 541;
inline constexpr unsigned kTextColour = 0x0026F92B;  // RGB(43, 249, 38)

const std::vector<ControlLayout>& MainWindowLayout();
