#pragma once
// The section options of the current beam: a block-work wall starter, a concrete wall starter
// and projecting transverse bars, shown in metres and stored in whole millimetres.

#include "ui/Fenetre.h"

class QCheckBox;
class QLineEdit;

namespace ui {

class DialogOptionsCoupe : public Fenetre {
 public:
  DialogOptionsCoupe();

  QCheckBox* CheckBox1 = nullptr;  // "Amorcer parpaings"
  QCheckBox* CheckBox2 = nullptr;  // "Amorcer voile béton"
  QCheckBox* CheckBox3 = nullptr;  // "Aciers trans. en attentes"
  QLineEdit* EditField1 = nullptr;  // e, block-work wall
  QLineEdit* EditField2 = nullptr;  // dg, block-work wall
  QLineEdit* EditField3 = nullptr;  // e, concrete wall
  QLineEdit* EditField4 = nullptr;  // dg, concrete wall
  QLineEdit* EditField5 = nullptr;  // L, transverse bars

 private:
  void Event_Open();
  void Confirme() override;
};

// Metres typed to whole millimetres, a fraction of a millimetre dropped; the error of the last
// bit of the product is removed first, so that 1.001 m gives 1001 mm, not 1000.
int Millimetres(double metres);

}  // namespace ui
