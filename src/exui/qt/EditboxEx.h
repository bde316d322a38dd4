// The Qt side of exui/EditboxEx.h.
#pragma once

#include "exui/ControlEx.h"

class QLineEdit;

namespace exui {

class EditLine;

class EditboxEx : public ControlEx {
  Q_OBJECT
 public:
  explicit EditboxEx(QWidget* parent = nullptr);

  // The content; caption() and setCaption() are the same.
  Text content() const;
  void setContent(const Text& content);
  Text caption() const override { return content(); }
  void setCaption(const Text& caption) override { setContent(caption); }

  int maxLength() const { return maxLength_; }  // bytes, 0 for none
  void setMaxLength(int bytes);

  unsigned inputFilter() const { return inputFilter_; }
  void setInputFilter(unsigned flags) { inputFilter_ = flags; }

  // The line that takes the keyboard and mouse (for focus and for tests).
  QLineEdit* line() const;

 signals:
  void changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void appearanceChanged() override;

 private:
  friend class EditLine;
  // The part of an insertion that the filter and the maximum admit; empty
  // when it is refused.
  QString admittedInsertion(const QString& text) const;

  EditLine* line_;
  int maxLength_ = 0;
  unsigned inputFilter_ = kFilterNone;
};

}  // namespace exui
