#pragma once
// The fire stability reminder: the minimum dimensions that the chosen fire duration calls for
// and that the calculation does not check, beside a section that names them.

#include <array>

#include "ui/Fenetre.h"

namespace ui {

class DialogFeu : public Fenetre {
 public:
  DialogFeu();

  std::array<QLabel*, 7> Valeurs{};  // StaticText13 to StaticText19, rows 1 to 7

 private:
  void Event_Open();
};

}  // namespace ui
