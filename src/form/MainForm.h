// The main window's controls, as the event handlers reach them. The window
// is built once at start-up from its layout table (app/MainWindow.cpp), which
// stores each control into its member here as it creates it; handlers read
// and write the controls only through MainWindow().
//
// The form sits below both the window that fills it (app/) and the handlers
// that use it (catalogue/), so neither reaches up into the other.
#pragma once

#include "exui/ButtonEx.h"
#include "exui/EditboxEx.h"
#include "exui/FrameWindow.h"
#include "exui/LabelEx.h"
#include "exui/PictureEx.h"
#include "exui/SuperlistboxEx.h"
#include "exui/WindowEx.h"

#include <array>

struct MainForm {
  exui::FrameWindow* window = nullptr;  // the top-level window; null once destroyed
  exui::PictureEx* emblem = nullptr;
  exui::LabelEx* titleLabel = nullptr;
  exui::ButtonEx* minimiseButton = nullptr;
  exui::ButtonEx* closeButton = nullptr;
  std::array<exui::ButtonEx*, 13> categoryButtons{};  // in the order of the category table
  exui::SuperlistboxEx* objectList = nullptr;
  exui::LabelEx* searchLabel = nullptr;
  exui::EditboxEx* searchBox = nullptr;
  exui::LabelEx* quantityLabel = nullptr;
  exui::EditboxEx* quantityBox = nullptr;
  std::array<exui::ButtonEx*, 3> actionButtons{};
  exui::LabelEx* creditLabel = nullptr;
  exui::LabelEx* versionLabel = nullptr;
  exui::WindowEx* skin = nullptr;
};

// The program's one main window.
inline MainForm& MainWindow() {
  static MainForm form;
  return form;
}
