/*
 * Stacks two tool buttons that pass their clicks to callbacks the owner assigns, and splits the
 * height between them on resize.
 */
#include "ui/LittleArrows.h"

#include <QToolButton>

namespace ui {

LittleArrows::LittleArrows(QWidget* parent)
    : QWidget(parent), haut_(new QToolButton(this)), bas_(new QToolButton(this)) {
  setFocusPolicy(Qt::NoFocus);
  haut_->setObjectName(QStringLiteral("Up"));
  bas_->setObjectName(QStringLiteral("Down"));
  haut_->setArrowType(Qt::UpArrow);
  bas_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {haut_, bas_}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
  }
  // Up is tested at each click, so it may be set after construction.
  connect(haut_, &QToolButton::clicked, this, [this] {
    if (Up) Up();
  });
  connect(bas_, &QToolButton::clicked, this, [this] {
    if (Down) Down();
  });
}

void LittleArrows::resizeEvent(QResizeEvent*) {
  const int h = height() / 2;
  haut_->setGeometry(0, 0, width(), h);
  // The lower button takes the odd pixel: height 25 gives 12 and 13.
  bas_->setGeometry(0, h, width(), height() - h);
}

}  // namespace ui
