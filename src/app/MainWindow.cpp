#include "app/MainWindow.h"

#include "catalogue/ActionButtons.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/CategoryTable.h"
#include "exui/Kit.h"
#include "form/MainForm.h"
#include "runtime/Text.h"

#include <array>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

constexpr int kMainWindowWidth = 766;
constexpr int kMainWindowHeight = 541;
constexpr unsigned kTextColour = exui::kAccentColour;

// The window's font values: every text in the face 微软雅黑, drawn
// anti-aliased with a black drop shadow (rendering mode 7).
constexpr unsigned kBlack = 0;

exui::FontValue Font(int size, int style, int textOpacity, int shadow, int shadowOpacity) {
  return exui_shengchengziti_qitamingling(exui::DefaultFace(), size, style, textOpacity, exui::kRenderAntialiasedShadow,
                                          exui::PackShadowOffset(shadow, shadow), kBlack, shadowOpacity);
}

// The object list's column titles.
exui::FontValue HeaderFont() { return Font(18, exui::kStyleBold, 254, 1, 185); }
// Every cell of the object list.
exui::FontValue CellFont() { return Font(16, exui::kStyleRegular, 255, 1, 255); }

// Which font value a control's text uses.
enum class FontRole {
  Button,  // the category and action buttons
  Label,   // 标签EX5, 标签EX3, 标签EX4
  Small,   // 标签EX2, 标签EX1, the search and quantity boxes (and controls without text)
};

exui::FontValue FontFor(FontRole role) {
  switch (role) {
    case FontRole::Button: return Font(15, exui::kStyleBold, 254, 2, 185);
    case FontRole::Label: return Font(16, exui::kStyleBold, 255, 2, 247);
    case FontRole::Small: break;
  }
  return Font(14, exui::kStyleBold, 254, 2, 185);
}

// The form member a row's control is created as and stored into: the
// member's type is the control's kind.
using FormMember = std::variant<exui::PictureEx**, exui::LabelEx**, exui::ButtonEx**, exui::SuperlistboxEx**,
                                exui::EditboxEx**, exui::WindowEx**>;
using ClickHandler = void (*)();                   // a button's click, an edit box's change
using RowHandler = void (*)(int row, int column);  // the list's row press
using Handler = std::variant<std::monostate, ClickHandler, RowHandler>;

// One control of the window, in the order they are made.
struct ControlLayout {
  Text name;  // the object name, GBK
  FormMember fills;
  exui::Rect geometry;  // left, top, width, height in the window
  Text text{};          // caption or content as created, GBK
  FontRole font = FontRole::Small;
  exui::Alignment alignment = exui::kAlignCenter;
  Handler handler{};
  int maxLength = 0;  // an edit box's maximum in bytes, 0 for none
  exui::ImageSkin image = exui::ImageSkin::None;
};

constexpr exui::Alignment kLeft = exui::kAlignLeft | exui::kAlignVCenter;
constexpr exui::Alignment kRight = exui::kAlignRight | exui::kAlignVCenter;
// The category buttons stand in a row, left to right in table order.
constexpr exui::Rect kFirstCategoryButton{21, 69, 56, 30};

std::vector<ControlLayout> BuildLayout() {
  MainForm& form = MainWindow();
  const CategoryRow& spells = CategoryTable()[0];
  // One control per row, as the window reads.
  // clang-format off
  std::vector<ControlLayout> layout{
      {.name = Gbk("图片框EX1"), .fills = &form.emblem, .geometry = {14, 13, 32, 32}},
      {.name = Gbk("标签EX4"), .fills = &form.titleLabel, .geometry = {53, 13, 418, 32},
       .text = "Karvenlo For Ombrix", .font = FontRole::Label, .alignment = kLeft},
      {.name = Gbk("最小化按钮"), .fills = &form.minimiseButton, .geometry = {683, 13, 32, 32},
       .handler = OnMinimiseButton, .image = exui::ImageSkin::Minimise},
      {.name = Gbk("关闭按钮"), .fills = &form.closeButton, .geometry = {715, 13, 32, 32},
       .handler = OnCloseButton, .image = exui::ImageSkin::Close},
  };
  for (int i = 0; i < kCategoryCount; ++i) {
    const CategoryRow& row = CategoryTable()[i];
    layout.push_back({.name = row.buttonName, .fills = &form.categoryButtons[i],
                      .geometry = kFirstCategoryButton.translated(i * kFirstCategoryButton.width, 0),
                      .text = row.caption, .font = FontRole::Button, .handler = row.handler});
  }
  layout.insert(layout.end(), {
      {.name = Gbk("超级列表框EX1"), .fills = &form.objectList, .geometry = {21, 109, 730, 315},
       .handler = OnListPressed},
      {.name = Gbk("标签EX5"), .fills = &form.searchLabel, .geometry = {19, 442, 60, 40},
       .text = Gbk("物品名"), .font = FontRole::Label, .alignment = kRight},
      {.name = Gbk("搜索编辑框"), .fills = &form.searchBox, .geometry = {88, 442, 200, 40},
       .alignment = kLeft, .handler = OnSearchBox},
      {.name = Gbk("标签EX3"), .fills = &form.quantityLabel, .geometry = {383, 442, 56, 40},
       .text = Gbk("数量"), .font = FontRole::Label, .alignment = kRight},
      {.name = Gbk("数量编辑框"), .fills = &form.quantityBox, .geometry = {446, 442, 55, 40},
       .text = "1", .alignment = kLeft, .maxLength = 4},
      // The action buttons are created with the spells' captions.
      {.name = Gbk("操作按钮1"), .fills = &form.actionButtons[0], .geometry = {510, 442, 80, 40},
       .text = spells.actions[0].caption, .font = FontRole::Button, .handler = OnActionButton1},
      {.name = Gbk("操作按钮2"), .fills = &form.actionButtons[1], .geometry = {591, 442, 80, 40},
       .text = spells.actions[1].caption, .font = FontRole::Button, .handler = OnActionButton2},
      {.name = Gbk("操作按钮3"), .fills = &form.actionButtons[2], .geometry = {672, 442, 80, 40},
       .text = spells.actions[2].caption, .font = FontRole::Button, .handler = OnActionButton3},
      {.name = Gbk("标签EX2"), .fills = &form.creditLabel, .geometry = {16, 501, 392, 24},
       .text = "BY:Drulmont   mail:karvenlo@example.org", .alignment = kLeft},
      {.name = Gbk("标签EX1"), .fills = &form.versionLabel, .geometry = {641, 501, 112, 24},
       .text = "1.0.2.1115", .alignment = exui::kAlignRight | exui::kAlignTop},
      {.name = Gbk("窗口EX1"), .fills = &form.skin, .geometry = {0, 0, 766, 541}},
  });
  // clang-format on
  return layout;
}

const std::vector<ControlLayout>& MainWindowLayout() {
  static const std::vector<ControlLayout> layout = BuildLayout();
  return layout;
}

// Makes the control a row describes as the type of its form member, stores
// it there and connects the row's handler to the control's own event.
template <typename Control>
Control* CreateInto(Control** member, const ControlLayout& layout, exui::FrameWindow* window) {
  auto* control = new Control(window);
  *member = control;
  if constexpr (std::is_same_v<Control, exui::ButtonEx>) {
    if (layout.image != exui::ImageSkin::None) control->setImageSkin(layout.image);
    if (const auto* onClick = std::get_if<ClickHandler>(&layout.handler)) exui::OnClicked(*control, *onClick);
  } else if constexpr (std::is_same_v<Control, exui::EditboxEx>) {
    control->setMaxLength(layout.maxLength);
    // A change handler reloads the list: changes that newer ones replace
    // while typing outpaces it are skipped.
    if (const auto* onChange = std::get_if<ClickHandler>(&layout.handler))
      exui::OnChangedCoalesced(*control, *onChange);
  } else if constexpr (std::is_same_v<Control, exui::SuperlistboxEx>) {
    control->setHeaderFont(HeaderFont());
    control->setHeaderColour(kTextColour);
    if (const auto* onRow = std::get_if<RowHandler>(&layout.handler)) exui::OnRowPressed(*control, *onRow);
  }
  return control;
}

std::unique_ptr<exui::FrameWindow> frame;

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
  exui::QuitMessageLoop(0);
}

// 编号 类型 代码 英文名 中文名 标识, with their widths.
struct ColumnLayout {
  Text title;
  int width;
};
const std::array<ColumnLayout, 6> kColumns{{
    {Gbk("编号"), 50},
    {Gbk("类型"), 60},
    {Gbk("代码"), 100},
    {Gbk("英文名"), 280},
    {Gbk("中文名"), 280},
    {Gbk("标识"), 300},
}};

}  // namespace

bool LoadMainWindow() {
  // Borderless, titled "Karvenlo" for the taskbar. A close request from the
  // system takes the same road as the close button: it asks for the
  // destruction instead of closing on the spot.
  frame = std::make_unique<exui::FrameWindow>("Karvenlo", kMainWindowWidth, kMainWindowHeight);
  frame->setCloseRequestHandler(RequestMainWindowDestruction);
  MainWindow().window = frame.get();
  for (const ControlLayout& layout : MainWindowLayout()) {
    exui::ControlEx* control = std::visit(
        [&](auto** member) -> exui::ControlEx* { return CreateInto(member, layout, frame.get()); }, layout.fills);
    control->setName(layout.name);
    control->setPlace(layout.geometry);
    control->setFontValue(FontFor(layout.font));
    control->setTextColour(kTextColour);
    control->setAlignment(layout.alignment);
    control->setCaption(layout.text);
  }

  OnMainWindowCreated();

  if (MainWindow().window != nullptr) frame->showCentred();
  return true;
}

void RequestMainWindowDestruction() { exui::PostToMessageLoop(DestroyMainWindow); }

void ReleaseMainWindow() {
  MainWindow() = MainForm{};
  frame.reset();
}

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
  if (MainWindow().window) MainWindow().window->minimise();
}
