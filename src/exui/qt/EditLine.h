// The line inside an EditboxEx: a QLineEdit whose every way of inserting text
// (typing, input method, paste by key, menu or middle button) passes the
// box's filter and byte maximum, and whose editing steps raise the box's
// changed(). Dropping text onto it is not offered.
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace exui {

class EditboxEx;

class EditLine : public QLineEdit {
  Q_OBJECT
 public:
  explicit EditLine(EditboxEx& box);

  // The editing steps, as the keys and the right-click menu perform them.
  void undoStep();
  void redoStep();
  void cutStep();
  void copyStep();
  void pasteStep(QClipboard::Mode mode = QClipboard::Clipboard);
  void deleteStep();
  void selectAllStep();
  void typeStep(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool refuses(unsigned flag) const;
  void insertAdmitted(const QString& text);
  void notifyChanged();

  EditboxEx& box_;
};

}  // namespace exui
