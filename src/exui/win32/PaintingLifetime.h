// What the kit's drawing needs started for the application's lifetime (GDI+,
// for one): the drawing sets it, before exui::Application is made (at static
// initialisation); Application starts it first and stops it last.
#pragma once

namespace exui::win32 {

struct PaintingLifetime {
  void (*start)() = nullptr;
  void (*stop)() = nullptr;
};

void SetPaintingLifetime(PaintingLifetime lifetime);

}  // namespace exui::win32
