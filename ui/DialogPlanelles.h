#pragma once
// The facing bricks of the current beam's left, bottom and right faces, in whole centimetres.

#include "ui/Fenetre.h"

class QCheckBox;
class QLineEdit;

namespace ui {

class DialogPlanelles : public Fenetre {
 public:
  DialogPlanelles();

  QCheckBox* CheckBox1 = nullptr;  // "à gauche"
  QCheckBox* CheckBox2 = nullptr;  // "En bas"
  QCheckBox* CheckBox3 = nullptr;  // "à droite"
  QLineEdit* EditField1 = nullptr;
  QLineEdit* EditField2 = nullptr;
  QLineEdit* EditField3 = nullptr;

 private:
  void Event_Open();
  void Confirme() override;
};

}  // namespace ui
