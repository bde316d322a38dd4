#include "exui/qt/EditLine.h"

#include "exui/EditboxEx.h"
#include "exui/qt/Skin.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include <functional>
#include <limits>

namespace exui {
namespace {

// The keys whose text the line would insert by itself, by Qt's own rule:
// with Alt or AltGr (Ctrl+Alt) too, and characters beyond the BMP (emoji) as
// surrogate pairs. They go through the box's filter instead.
bool IsTypedText(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return false;
  const QChar first = text.at(0);
  if (first.category() == QChar::Other_Format)
    return true;  // joiners and direction marks, typed with Ctrl+Shift on Windows
  const auto modifiers = event.modifiers();
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
  return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
         (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

}  // namespace

EditLine::EditLine(EditboxEx& box) : QLineEdit(&box), box_(box) {
  setFrame(false);
  setAcceptDrops(false);
  setAttribute(Qt::WA_MacShowFocusRect, false);
  // The box keeps its own maximum in GBK bytes; the line's default of
  // 32,767 characters would cap a box that has none.
  QLineEdit::setMaxLength(std::numeric_limits<int>::max());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Highlight, ToQColor(exui::palette::Accent(90)));
  palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  setPalette(palette);
}

bool EditLine::refuses(unsigned flag) const { return (box_.inputFilter() & flag) != 0; }

void EditLine::notifyChanged() { emit box_.changed(); }

void EditLine::insertAdmitted(const QString& text) {
  const QString admitted = box_.admittedInsertion(text);
  if (!admitted.isEmpty()) insert(admitted);
}

void EditLine::typeStep(const QString& text) {
  insertAdmitted(text);
  notifyChanged();
}

void EditLine::undoStep() {
  if (refuses(kFilterRefuseUndo)) return;
  undo();
  notifyChanged();
}

void EditLine::redoStep() {
  if (refuses(kFilterRefuseUndo)) return;
  redo();
  notifyChanged();
}

void EditLine::cutStep() {
  if (refuses(kFilterRefuseCut)) return;
  cut();
  notifyChanged();
}

void EditLine::copyStep() {
  if (!refuses(kFilterRefuseCopy)) copy();
}

void EditLine::pasteStep(QClipboard::Mode mode) {
  if (refuses(kFilterRefusePaste)) return;
  insertAdmitted(QGuiApplication::clipboard()->text(mode));
  notifyChanged();
}

void EditLine::deleteStep() {
  del();
  notifyChanged();
}

void EditLine::selectAllStep() {
  if (!refuses(kFilterRefuseSelectAll)) selectAll();
}

void EditLine::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste))
    pasteStep();
  else if (event->matches(QKeySequence::Cut))
    cutStep();
  else if (event->matches(QKeySequence::Copy))
    copyStep();
  else if (event->matches(QKeySequence::SelectAll))
    selectAllStep();
  else if (event->matches(QKeySequence::Undo))
    undoStep();
  else if (event->matches(QKeySequence::Redo))
    redoStep();
  else if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
    // Whole words with Ctrl, as the line does it; a step even when
    // nothing is left to remove.
    QLineEdit::keyPressEvent(event);
    notifyChanged();
  } else if (IsTypedText(*event))
    typeStep(event->text());
  else {
    // Moves, and the deleting keys of the platform's key scheme that the
    // line handles itself (Ctrl+K and Ctrl+U on X11): whatever changed
    // the text was an editing step.
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    if (text() != before) notifyChanged();
    return;
  }
  event->accept();
}

void EditLine::inputMethodEvent(QInputMethodEvent* event) {
  const QString committed = event->commitString();
  if (committed.isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  event->setCommitString(box_.admittedInsertion(committed), event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(event);
  notifyChanged();
}

void EditLine::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  if (refuses(kFilterRefuseContextMenu)) return;
  // The menu of a Windows edit box, in the program's language.
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const bool hasSelection = hasSelectedText();
  auto add = [&](const char* label, bool enabled, std::function<void()> step) {
    QAction* action = menu->addAction(QString::fromUtf8(label));
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, this, std::move(step));
  };
  add("撤消(&U)", isUndoAvailable() && !refuses(kFilterRefuseUndo), [this] { undoStep(); });
  menu->addSeparator();
  add("剪切(&T)", hasSelection && !refuses(kFilterRefuseCut), [this] { cutStep(); });
  add("复制(&C)", hasSelection && !refuses(kFilterRefuseCopy), [this] { copyStep(); });
  add("粘贴(&P)", !refuses(kFilterRefusePaste), [this] { pasteStep(); });
  add("删除(&D)", hasSelection, [this] { deleteStep(); });
  menu->addSeparator();
  add("全选(&A)", !text().isEmpty() && !refuses(kFilterRefuseSelectAll), [this] { selectAllStep(); });
  menu->popup(event->globalPos());
}

void EditLine::mouseReleaseEvent(QMouseEvent* event) {
  // X11's middle-button paste of the selection goes through the filter too.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    pasteStep(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void EditLine::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  box_.update();  // the frame shows the focus
}

void EditLine::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  box_.update();
}

}  // namespace exui
