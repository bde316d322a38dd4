// The object list's six columns as the main window makes them, for the
// list's tests of both kits.
#pragma once

#include "exui/Colour.h"
#include "exui/FontValue.h"
#include "exui/Kit.h"
#include "runtime/Text.h"

struct ObjectListColumn {
  const char* title;  // UTF-8
  int width;
};
// 1,070 pixels in all.
inline constexpr ObjectListColumn kObjectListColumns[] = {{"编号", 50},    {"类型", 60},    {"代码", 100},
                                                          {"英文名", 280}, {"中文名", 280}, {"标识", 300}};

inline exui::FontValue ObjectListCellFont() {
  return exui_shengchengziti_qitamingling(Gbk("微软雅黑"), 16, exui::kStyleRegular, 255, 7,
                                          exui::PackShadowOffset(1, 1), exui::RgbColour(0, 0, 0), 255);
}

// The six columns appended, in green, as the main window does.
template <class List>
void AppendObjectListColumns(List& list) {
  for (const ObjectListColumn& column : kObjectListColumns)
    exui_charulie_SuperlistboxEx(&list, exui::kAppend, column.width, Gbk(column.title), ObjectListCellFont(),
                                 exui::kAccentColour);
}
