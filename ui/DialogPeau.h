#pragma once
// The rule of the skin reinforcement: the greatest height without it, and the diameter and
// spacing of the skin bars and of the pins (Armapo 1 to 5 of the project header).

#include <array>

#include "ui/Fenetre.h"

namespace ui {

class DialogPeau : public Fenetre {
 public:
  DialogPeau();

  std::array<QLineEdit*, 5> EditFieldPeau{};  // EditFieldPeau[k] edits Armapo[k + 1]

 private:
  void Event_Open();
  void Confirme() override;
};

}  // namespace ui
