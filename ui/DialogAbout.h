#pragma once
// The about box: the logo, what the program computes, its name and version. Any key or mouse
// press sends it away.

#include "ui/Fenetre.h"

namespace ui {

class DialogAbout : public Fenetre {
 public:
  DialogAbout();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
};

}  // namespace ui
