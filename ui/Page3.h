#pragma once
// The point loads of the current beam: rows 1 to 10 of its load table, and how the loads of
// secondary beams are hung up into it.

#include <array>

#include "ui/Fenetre.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace ui {

class Page3 : public Fenetre {
 public:
  Page3();
  // "D'accord": every row written back, loads without their sign; the close box writes nothing.
  void PushButton1_Action();

  std::array<QLabel*, 10> StaticTextG{}, StaticTextQ{};
  std::array<QLineEdit*, 10> EditFieldG{}, EditFieldQ{}, EditFieldX{}, EditFieldL{}, EditFieldH{};
  QRadioButton* RadioButton1 = nullptr;  // "Barres bateau"
  QRadioButton* RadioButton2 = nullptr;  // "Aciers transversaux"

 private:
  void Event_Open();
  void Confirme() override { PushButton1_Action(); }
};

}  // namespace ui
