#pragma once
// The choice of bars: assembly and transverse diameters, the bottom bars' counts and diameter
// range, the spacing of the transverse bars and the "st<d/2" limit, in the project header.

#include <array>

#include "ui/Fenetre.h"

class QButtonGroup;

namespace ui {

class DialogAciers : public Fenetre {
 public:
  DialogAciers();

  std::array<QRadioButton*, 5> RadioMontage{};  // "6", "8", "10", "12", "libre"
  std::array<QLineEdit*, 4> EditFieldInf{};
  std::array<QRadioButton*, 4> RadioTrans{};    // "6", "8", "10", "libre"
  std::array<QRadioButton*, 2> RadioEspact{};   // "libre", "fixé à"
  QLineEdit* EditField1 = nullptr;              // the fixed spacing, cm
  QLineEdit* EditField2 = nullptr;              // its increment, cm
  QCheckBox* CheckBox1 = nullptr;               // "st<d/2"

 private:
  void Event_Open();
  void Confirme() override;
};

}  // namespace ui
