#include "app/MainWindowLifetime.h"

#include "app/MainForm.h"
#include "app/MainWindowFrame.h"
#include "app/MainWindowLayout.h"
#include "app/WindowHandlers.h"
#include "catalogue/CategoryTable.h"
#include "runtime/GbkCodec.h"

#include <QApplication>
#include <QScreen>
#include <memory>

namespace {

std::unique_ptr<MainWindowFrame> frame;

const Text kFace = "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA";  // 微软雅黑
constexpr int kBlack = 0;

exui::FontValue FontFor(FontRole role) {
  using exui::PackShadowOffset;
  switch (role) {
    case FontRole::Button:
      return exui_shengchengziti_qitamingling(kFace, 15, exui::kStyleBold, 254, 7, PackShadowOffset(2, 2), kBlack, 185);
    case FontRole::Label:
      return exui_shengchengziti_qitamingling(kFace, 16, exui::kStyleBold, 255, 7, PackShadowOffset(2, 2), kBlack, 247);
    case FontRole::Small:
    case FontRole::None:
      break;
  }
  return exui_shengchengziti_qitamingling(kFace, 14, exui::kStyleBold, 254, 7, PackShadowOffset(2, 2), kBlack, 185);
}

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
      list->setHeaderFont(exui_shengchengziti_qitamingling(kFace, 18, exui::kStyleBold, 254, 7,
                                                           exui::PackShadowOffset(1, 1), kBlack, 185));
      list->setHeaderColour(kTextColour);
      QObject::connect(list, &exui::SuperlistboxEx::rowPressed, list, OnListPressed);
      return list;
    }
    case ControlKind::Editbox: {
      auto* box = new exui::EditboxEx(window);
      if (layout.handler != nullptr) QObject::connect(box, &exui::EditboxEx::changed, box, layout.handler);
      return box;
    }
    case ControlKind::WindowSkin:
      return new exui::WindowEx(window);
  }
  return nullptr;
}

template <typename Control>
Control* Find(const Text& name) {
  return frame->findChild<Control*>(QString::fromStdString(GbkToUtf8(name)), Qt::FindDirectChildrenOnly);
}

void BindMainForm() {
  MainForm& form = MainWindow();
  form.window = frame.get();
  form.emblem = Find<exui::PictureEx>("\xCD\xBC\xC6\xAC\xBF\xF2" "EX1");
  form.titleLabel = Find<exui::LabelEx>("\xB1\xEA\xC7\xA9" "EX4");
  form.minimiseButton = Find<exui::ButtonEx>("\xD7\xEE\xD0\xA1\xBB\xAF\xB0\xB4\xC5\xA5");
  form.closeButton = Find<exui::ButtonEx>("\xB9\xD8\xB1\xD5\xB0\xB4\xC5\xA5");
  for (int i = 0; i < kCategoryCount; ++i) form.categoryButtons[i] = Find<exui::ButtonEx>(CategoryTable()[i].buttonName);
  form.objectList = Find<exui::SuperlistboxEx>("\xB3\xAC\xBC\xB6\xC1\xD0\xB1\xED\xBF\xF2" "EX1");
  form.searchLabel = Find<exui::LabelEx>("\xB1\xEA\xC7\xA9" "EX5");
  form.searchBox = Find<exui::EditboxEx>("\xCB\xD1\xCB\xF7\xB1\xE0\xBC\xAD\xBF\xF2");
  form.quantityLabel = Find<exui::LabelEx>("\xB1\xEA\xC7\xA9" "EX3");
  form.quantityBox = Find<exui::EditboxEx>("\xCA\xFD\xC1\xBF\xB1\xE0\xBC\xAD\xBF\xF2");
  for (int i = 0; i < 3; ++i) {
    form.actionButtons[i] = Find<exui::ButtonEx>("\xB2\xD9\xD7\xF7\xB0\xB4\xC5\xA5" + std::to_string(i + 1));
  }
  form.creditLabel = Find<exui::LabelEx>("\xB1\xEA\xC7\xA9" "EX2");
  form.versionLabel = Find<exui::LabelEx>("\xB1\xEA\xC7\xA9" "EX1");
  form.skin = Find<exui::WindowEx>("\xB4\xB0\xBF\xDA" "EX1");
}

void DestroyMainWindow() {
  MainForm& form = MainWindow();
  if (form.window == nullptr) return;
  // The window leaves the screen and its handle is gone at once; the widgets
  // themselves are freed after the message loop, since a handler further up
  // the stack (a console command under way) may still be returning through
  // one of them.
  form.window->hide();
  form.window = nullptr;
  // The last window of the program is gone: the message loop ends.
  QCoreApplication::exit(0);
}

}  // namespace

bool LoadMainWindow() {
  frame = std::make_unique<MainWindowFrame>(RequestMainWindowDestruction);
  frame->resize(kMainWindowWidth, kMainWindowHeight);
  for (const ControlLayout& layout : MainWindowLayout()) {
    exui::ControlEx* control = CreateControl(layout, frame.get());
    if (control == nullptr) return false;
    control->setObjectName(QString::fromStdString(GbkToUtf8(layout.name)));
    control->setGeometry(layout.geometry);
    control->setFontValue(FontFor(layout.font));
    control->setTextColour(kTextColour);
    control->setAlignment(layout.alignment);
    control->setCaption(layout.text);
    if (auto* box = qobject_cast<exui::EditboxEx*>(control)) box->setMaxLength(layout.maxLength);
  }
  BindMainForm();

  OnMainWindowCreated();

  if (MainWindow().window == nullptr) return true;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  frame->move((screen.width() - kMainWindowWidth) / 2, (screen.height() - kMainWindowHeight) / 2);
  frame->show();
  return true;
}

void RequestMainWindowDestruction() {
  QMetaObject::invokeMethod(qApp, DestroyMainWindow, Qt::QueuedConnection);
}

void ReleaseMainWindow() {
  MainWindow() = MainForm{};
  frame.reset();
}
