#pragma once
// The scales of the moment and shear curves, asked when the curves are chosen as the output.

#include "ui/Fenetre.h"

namespace ui {

class DialogEchelles : public Fenetre {
 public:
  DialogEchelles();

  QLineEdit* EditField1 = nullptr;  // moments, mm per 0.1 MN.m
  QLineEdit* EditField2 = nullptr;  // shear forces, mm per 0.1 MN

 private:
  void Event_Open();
  void Confirme() override;
};

}  // namespace ui
