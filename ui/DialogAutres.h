#pragma once
// Nine detailing options of the project header, one check box each.

#include <array>

#include "ui/Fenetre.h"

namespace ui {

class DialogAutres : public Fenetre {
 public:
  DialogAutres();

  std::array<QCheckBox*, 10> CheckBox{};  // CheckBox[1] to CheckBox[9]

 private:
  void Event_Open();
  void Confirme() override;
};

}  // namespace ui
