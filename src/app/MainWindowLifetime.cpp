/*
 * Creates, shows and tears down the main window in a fixed order. LoadMainWindow makes one widget
 * per layout row under the frame and styles it. BindMainForm then finds each control by its object
 * name to fill MainForm, so the names in ControlNames, the category table and the layout must
 * agree. The created event runs before showing; destruction is queued, hides the frame and ends
 * the loop, and ReleaseMainWindow later frees the widgets.
 */
#include "app/MainWindowLifetime.h"

#include "app/ControlNames.h"
#include "app/MainForm.h"
#include "app/MainWindowFrame.h"
#include "app/MainWindowFonts.h"
#include "app/MainWindowLayout.h"
#include "app/WindowHandlers.h"
#include "catalogue/CategoryTable.h"
#include "exui/CoalescedChanges.h"
#include "runtime/GbkCodec.h"

#include <QApplication>
#include <QScreen>
#include <memory>

namespace {

// Owns the frame and, through Qt parenting, every control made under it; reset only in
// ReleaseMainWindow.
std::unique_ptr<MainWindowFrame> frame;

exui::FontValue FontFor(FontRole role) {
  switch (role) {
    case FontRole::Button:
      return ButtonFont();
    case FontRole::Label:
      return LabelFont();
    case FontRole::Small:
    case FontRole::None:
      break;
  }
  return SmallFont();
}

// Returns null only for a kind outside the enum, and LoadMainWindow then fails.
exui::ControlEx* CreateControl(const ControlLayout& layout, QWidget* window) {
  switch (layout.kind) {
    case ControlKind::Picture:
      return new exui::PictureEx(window);
    case ControlKind::Label:
      return new exui::LabelEx(window);
    case ControlKind::Button:
    case ControlKind::MinimiseButton:
    case ControlKind::CloseButton: {
      auto* button = new exui::ButtonEx(window);
      if (layout.kind == ControlKind::MinimiseButton) button->setImageSkin(exui::ImageSkin::Minimise);
      if (layout.kind == ControlKind::CloseButton) button->setImageSkin(exui::ImageSkin::Close);
      QObject::connect(button, &exui::ButtonEx::clicked, button, layout.handler);
      return button;
    }
    case ControlKind::List: {
      auto* list = new exui::SuperlistboxEx(window);
      list->setHeaderFont(HeaderFont());
      list->setHeaderColour(kTextColour);
      // The list ignores its row's handler and always connects OnListPressed.
      QObject::connect(list, &exui::SuperlistboxEx::rowPressed, list, OnListPressed);
      return list;
    }
    case ControlKind::Editbox: {
      auto* box = new exui::EditboxEx(window);
      // A change handler reloads the list: changes that newer ones replace
      // while typing outpaces it are skipped.
      if (layout.handler != nullptr) new exui::CoalescedChanges(*box, layout.handler);
      return box;
    }
    case ControlKind::WindowSkin:
      return new exui::WindowEx(window);
  }
  return nullptr;
}

// Searches only the frame's direct children, matching the GBK name converted to UTF-8 as set at
// creation; null when none matches.
template <typename Control>
Control* Find(const Text& name) {
  return frame->findChild<Control*>(QString::fromStdString(GbkToUtf8(name)), Qt::FindDirectChildrenOnly);
}

// Must run after every control exists; a name absent from the layout leaves its member null.
void BindMainForm() {
  MainForm& form = MainWindow();
  form.window = frame.get();
  form.emblem = Find<exui::PictureEx>(control_name::kEmblem);
  form.titleLabel = Find<exui::LabelEx>(control_name::kTitleLabel);
  form.minimiseButton = Find<exui::ButtonEx>(control_name::kMinimiseButton);
  form.closeButton = Find<exui::ButtonEx>(control_name::kCloseButton);
  for (int i = 0; i < kCategoryCount; ++i) form.categoryButtons[i] = Find<exui::ButtonEx>(CategoryTable()[i].buttonName);
  form.objectList = Find<exui::SuperlistboxEx>(control_name::kObjectList);
  form.searchLabel = Find<exui::LabelEx>(control_name::kSearchLabel);
  form.searchBox = Find<exui::EditboxEx>(control_name::kSearchBox);
  form.quantityLabel = Find<exui::LabelEx>(control_name::kQuantityLabel);
  form.quantityBox = Find<exui::EditboxEx>(control_name::kQuantityBox);
  for (size_t i = 0; i < form.actionButtons.size(); ++i) {
    form.actionButtons[i] = Find<exui::ButtonEx>(control_name::kActionButtons[i]);
  }
  form.creditLabel = Find<exui::LabelEx>(control_name::kCreditLabel);
  form.versionLabel = Find<exui::LabelEx>(control_name::kVersionLabel);
  form.skin = Find<exui::WindowEx>(control_name::kWindowSkin);
}

void DestroyMainWindow() {
  MainForm& form = MainWindow();
  if (form.window == nullptr) return;
  // The window leaves the screen and its handle is gone at once; the widgets
  // themselves are freed after the message loop, since a handler further up
  // the stack (a console command under way) may still be returning through
  // one of them.
  form.window->hide();
  // Cleared first, so a second queued request returns at the check above.
  form.window = nullptr;
  // The last window of the program is gone: the message loop ends.
  QCoreApplication::exit(0);
}

}  // namespace

bool LoadMainWindow() {
  frame = std::make_unique<MainWindowFrame>(RequestMainWindowDestruction);
  // Minimum and maximum at the window's size: no window manager resizes or
  // maximises it.
  frame->setFixedSize(kMainWindowWidth, kMainWindowHeight);
  for (const ControlLayout& layout : MainWindowLayout()) {
    exui::ControlEx* control = CreateControl(layout, frame.get());
    // A failed creation returns at once, leaving the controls already made under the frame.
    if (control == nullptr) return false;
    control->setObjectName(QString::fromStdString(GbkToUtf8(layout.name)));
    control->setGeometry(layout.geometry);
    control->setFontValue(FontFor(layout.font));
    control->setTextColour(kTextColour);
    control->setAlignment(layout.alignment);
    control->setCaption(layout.text);
    // Only edit boxes take the row's maximum; the search box keeps 0.
    if (auto* box = qobject_cast<exui::EditboxEx*>(control)) box->setMaxLength(layout.maxLength);
  }
  BindMainForm();

  OnMainWindowCreated();

  // The created event may already have destroyed the window; it is then never shown, and true is
  // still returned.
  if (MainWindow().window == nullptr) return true;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Centred from the primary screen's size: on 1920×1080, (1920 − 766) / 2 = 577 and (1080 − 541)
  // / 2 = 269.
  frame->move((screen.width() - kMainWindowWidth) / 2, (screen.height() - kMainWindowHeight) / 2);
  frame->show();
  return true;
}

void RequestMainWindowDestruction() {
  // Queued, so destruction waits until the current event has been handled to its end.
  QMetaObject::invokeMethod(qApp, DestroyMainWindow, Qt::QueuedConnection);
}

void ReleaseMainWindow() {
  // The form is reset before the frame is freed, so no member is left pointing at a deleted
  // widget.
  MainWindow() = MainForm{};
  frame.reset();
}
