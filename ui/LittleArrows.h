#pragma once
// A pair of little up and down arrows, one above the other, that never take the keyboard.

#include <QWidget>

#include <functional>

class QToolButton;

namespace ui {

class LittleArrows : public QWidget {
 public:
  explicit LittleArrows(QWidget* parent);
  std::function<void()> Up, Down;
  QToolButton* Haut() const { return haut_; }
  QToolButton* Bas() const { return bas_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QToolButton* haut_;
  QToolButton* bas_;
};

}  // namespace ui
