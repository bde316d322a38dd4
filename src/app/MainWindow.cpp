#include "app/MainWindow.h"

#include "form/MainForm.h"
#include "catalogue/ActionButtons.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/CategoryTable.h"
#include "exui/CoalescedChanges.h"
#include "exui/WindowEx.h"
#include "runtime/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <array>
#include <memory>

namespace {

// The category buttons stand in a row, left to right in table order.
constexpr QRect kFirstCategoryButton{21, 69, 56, 30};

const CategoryRow& Spells() { return CategoryTable()[0]; }

std::vector<ControlLayout> BuildLayout() {
  std::vector<ControlLayout> layout{
      // 图片框EX1
      {control_name::kEmblem, ControlKind::Picture, {14, 13, 32, 32}, "", FontRole::None, Qt::AlignCenter, nullptr},
      // 标签EX4
      {control_name::kTitleLabel, ControlKind::Label, {53, 13, 418, 32}, "Karvenlo For Ombrix", FontRole::Label, Qt::AlignLeft | Qt::AlignVCenter, nullptr},
      // 最小化按钮
      {control_name::kMinimiseButton, ControlKind::MinimiseButton, {683, 13, 32, 32}, "", FontRole::None, Qt::AlignCenter, OnMinimiseButton},
      // 关闭按钮
      {control_name::kCloseButton, ControlKind::CloseButton, {715, 13, 32, 32}, "", FontRole::None, Qt::AlignCenter, OnCloseButton},
  };
  for (int i = 0; i < kCategoryCount; ++i) {
    const CategoryRow& row = CategoryTable()[i];
    layout.push_back({row.buttonName, ControlKind::Button,
                      kFirstCategoryButton.translated(i * kFirstCategoryButton.width(), 0), row.caption,
                      FontRole::Button, Qt::AlignCenter, row.handler});
  }
  layout.insert(layout.end(), {
      // 超级列表框EX1
      {control_name::kObjectList, ControlKind::List, {21, 109, 730, 315}, "", FontRole::None, Qt::AlignCenter, nullptr},
      // 标签EX5 "物品名"
      {control_name::kSearchLabel, ControlKind::Label, {19, 442, 60, 40}, "\xCE\xEF\xC6\xB7\xC3\xFB", FontRole::Label, Qt::AlignRight | Qt::AlignVCenter, nullptr},
      // 搜索编辑框
      {control_name::kSearchBox, ControlKind::Editbox, {88, 442, 200, 40}, "", FontRole::Small, Qt::AlignLeft | Qt::AlignVCenter, OnSearchBox},
      // 标签EX3 "数量"
      {control_name::kQuantityLabel, ControlKind::Label, {383, 442, 56, 40}, "\xCA\xFD\xC1\xBF", FontRole::Label, Qt::AlignRight | Qt::AlignVCenter, nullptr},
      // 数量编辑框
      {control_name::kQuantityBox, ControlKind::Editbox, {446, 442, 55, 40}, "1", FontRole::Small, Qt::AlignLeft | Qt::AlignVCenter, nullptr, 4},
      // 操作按钮1, created with the spells captions
      {control_name::kActionButtons[0], ControlKind::Button, {510, 442, 80, 40}, Spells().actions[0].caption, FontRole::Button, Qt::AlignCenter, OnActionButton1},
      // 操作按钮2
      {control_name::kActionButtons[1], ControlKind::Button, {591, 442, 80, 40}, Spells().actions[1].caption, FontRole::Button, Qt::AlignCenter, OnActionButton2},
      // 操作按钮3
      {control_name::kActionButtons[2], ControlKind::Button, {672, 442, 80, 40}, Spells().actions[2].caption, FontRole::Button, Qt::AlignCenter, OnActionButton3},
      // 标签EX2
      {control_name::kCreditLabel, ControlKind::Label, {16, 501, 392, 24}, "BY:Drulmont   mail:karvenlo@example.org", FontRole::Small, Qt::AlignLeft | Qt::AlignVCenter, nullptr},
      // 标签EX1
      {control_name::kVersionLabel, ControlKind::Label, {641, 501, 112, 24}, "1.0.2.1115", FontRole::Small, Qt::AlignRight | Qt::AlignTop, nullptr},
      // 窗口EX1
      {control_name::kWindowSkin, ControlKind::WindowSkin, {0, 0, 766, 541}, "", FontRole::None, Qt::AlignCenter, nullptr},
  });
  return layout;
}

}  // namespace

const std::vector<ControlLayout>& MainWindowLayout() {
  static const std::vector<ControlLayout> layout = BuildLayout();
  return layout;
}

namespace {

constexpr unsigned kBlack = 0;

exui::FontValue Font(int size, int style, int textOpacity, int shadow, int shadowOpacity) {
  return exui_shengchengziti_qitamingling(exui::kDefaultFace, size, style, textOpacity,
                                          exui::kRenderAntialiasedShadow, exui::PackShadowOffset(shadow, shadow),
                                          kBlack, shadowOpacity);
}

}  // namespace

exui::FontValue ButtonFont() { return Font(15, exui::kStyleBold, 254, 2, 185); }
exui::FontValue LabelFont() { return Font(16, exui::kStyleBold, 255, 2, 247); }
exui::FontValue SmallFont() { return Font(14, exui::kStyleBold, 254, 2, 185); }
exui::FontValue HeaderFont() { return Font(18, exui::kStyleBold, 254, 1, 185); }
exui::FontValue CellFont() { return Font(16, exui::kStyleRegular, 255, 1, 255); }

MainWindowFrame::MainWindowFrame(void (*requestDestruction)()) : requestDestruction_(requestDestruction) {
  setWindowTitle(QStringLiteral("Karvenlo"));
  exui::MakeBorderless(*this);
}

void MainWindowFrame::closeEvent(QCloseEvent* event) {
  event->ignore();
  requestDestruction_();
}

namespace {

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

template <typename Control>
Control* Find(const Text& name) {
  return frame->findChild<Control*>(QString::fromStdString(GbkToUtf8(name)), Qt::FindDirectChildrenOnly);
}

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

namespace {

struct ColumnLayout {
  Text title;
  int width;
};

// 编号 类型 代码 英文名 中文名 标识
const std::array<ColumnLayout, 6> kColumns{{
    {"\xB1\xE0\xBA\xC5", 50},
    {"\xC0\xE0\xD0\xCD", 60},
    {"\xB4\xFA\xC2\xEB", 100},
    {"\xD3\xA2\xCE\xC4\xC3\xFB", 280},
    {"\xD6\xD0\xCE\xC4\xC3\xFB", 280},
    {"\xB1\xEA\xCA\xB6", 300},
}};

}  // namespace

void OnMainWindowCreated() {
  MainForm& form = MainWindow();
  for (const ColumnLayout& column : kColumns) {
    exui_charulie_SuperlistboxEx(form.objectList, exui::kAppend, column.width, column.title, CellFont(), kTextColour);
  }
  // The quantity goes into the console command as typed, so the box admits
  // only digits; its right-click menu is refused as well.
  form.quantityBox->setInputFilter(exui::kFilterDigitsOnly | exui::kFilterRefuseContextMenu);
  OnSpellsButton();
}

void OnListPressed(int row, int /*column*/) { exui_zhixuanzhong_SuperlistboxEx(MainWindow().objectList, row, true); }

void OnCloseButton() { RequestMainWindowDestruction(); }

void OnMinimiseButton() {
  if (MainWindow().window) MainWindow().window->showMinimized();
}
