#pragma once
// The two trapezoidal loads of the current beam, decomposed into its point loads on every
// confirmation.

#include <array>

#include "ui/Fenetre.h"

class QLineEdit;

namespace ui {

class DialogTrapeze : public Fenetre {
 public:
  DialogTrapeze();
  void PushButton1_Action();

  // Index 0 the first load ("Première charge"), 1 the second.
  std::array<QLineEdit*, 2> EditFieldX1{}, EditFieldX2{}, EditFieldG1{}, EditFieldQ1{},
      EditFieldG2{}, EditFieldQ2{};

 private:
  void Event_Open();
  void Confirme() override { PushButton1_Action(); }
};

}  // namespace ui
