// The window's five font values: every text in the face 微软雅黑, drawn
// anti-aliased with a black drop shadow (rendering mode 7).
#pragma once

#include "exui/FontValue.h"

// The category and action buttons.
exui::FontValue ButtonFont();
// 标签EX5, 标签EX3, 标签EX4.
exui::FontValue LabelFont();
// 标签EX2, 标签EX1, the search and quantity boxes.
exui::FontValue SmallFont();
// The object list's column titles.
exui::FontValue HeaderFont();
// Every cell of the object list.
exui::FontValue CellFont();
