/*
 * A button that paints itself. paintEvent picks a look from hovered_ and pressed_, then draws
 * either the centred image-skin picture or the code-drawn skin with its caption. The mouse
 * handlers keep both flags current. A left release inside the button, after a press on it, emits
 * clicked(), and OnClicked binds that signal to a single handler.
 */
#include "exui/ButtonEx.h"

#include "exui/qt/Skin.h"
#include "exui/qt/TextDrawing.h"

#include <QMouseEvent>
#include <QPainter>

namespace exui {

ButtonEx::ButtonEx(QWidget* parent) : ControlEx(parent) {
  // Clicking a button leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
}

void ButtonEx::setImageSkin(ImageSkin skin) {
  imageSkin_ = skin;
  update();
}

void ButtonEx::paintEvent(QPaintEvent*) {
  // Pressed shows only while the pointer is still over the button. Dragging off with the button
  // held down shows Normal.
  const ButtonLook look = pressed_ && hovered_ ? ButtonLook::Pressed
                          : hovered_           ? ButtonLook::Hover
                                               : ButtonLook::Normal;
  QPainter painter(this);
  if (imageSkin_ != ImageSkin::None) {
    const QImage picture = ImageSkinPicture(imageSkin_, look);
    // For example, a 32 x 32 picture in a 40 x 24 button is drawn at (4, -4).
    painter.drawImage(QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2), picture);
    return;
  }
  PaintButtonSkin(painter, rect(), look);
  const int sink = look == ButtonLook::Pressed ? 1 : 0;  // the caption sinks with the button
  DrawFontText(painter, rect().translated(sink, sink), int(alignment()) | Qt::TextSingleLine, captionString(),
               fontValue(), textColour());
}

void ButtonEx::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  // The press arrives from inside, so the button counts as hovered even before any enter event.
  hovered_ = true;
  update();
}

void ButtonEx::mouseMoveEvent(QMouseEvent* event) {
  const bool inside = rect().contains(event->position().toPoint());
  if (inside != hovered_) {
    hovered_ = inside;
    update();
  }
}

void ButtonEx::mouseReleaseEvent(QMouseEvent* event) {
  // A release with no press on this button is ignored.
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  update();
  // Last: a handler may destroy the button's window.
  if (rect().contains(event->position().toPoint())) emit clicked();
}

void ButtonEx::enterEvent(QEnterEvent*) {
  hovered_ = true;
  update();
}

void ButtonEx::leaveEvent(QEvent*) {
  hovered_ = false;
  update();
}

void OnClicked(ButtonEx& button, std::function<void()> handler) {
  // Dropping every earlier connection leaves only the new handler. Using the button as context
  // ends the connection along with the button.
  QObject::disconnect(&button, &ButtonEx::clicked, nullptr, nullptr);
  QObject::connect(&button, &ButtonEx::clicked, &button, std::move(handler));
}

}  // namespace exui
