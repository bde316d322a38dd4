// The Qt side of exui/CoalescedChanges.h.
#pragma once

#include <QObject>

#include <functional>

namespace exui {

class EditboxEx;

class CoalescedChanges : public QObject {
  Q_OBJECT
 public:
  // Owned by the box; the handler runs for the box's changes from now on.
  CoalescedChanges(EditboxEx& box, std::function<void()> handler);
  ~CoalescedChanges() override;

  // Whether any box holds a change back now.
  static bool AnyHeld();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void customEvent(QEvent* event) override;

 private:
  void boxChanged();
  void handOver();
  void runHandler();
  void setHeld(bool held);
  bool isTheBox(const QObject* object) const;

  EditboxEx& box_;
  std::function<void()> handler_;
  bool held_ = false;
};

}  // namespace exui
