#pragma once
// "Ferraillage en travée": the user replaces the span's bottom layers (up to four) and top bars
// chosen by the design pass, with the required sections beside them. "D'accord" stores the
// edit in SubCalcul (AI, E_AI, Nli, S1/E_S1, S2/E_S2, IndC/E_IndC) only when it provides the
// required sections with whole numbers of standard bars; "Annuler" and the close box store
// nothing.

#include <array>

#include "ui/Fenetre.h"

namespace ui {

class DialogEditAcier : public Fenetre {
 public:
  DialogEditAcier();

  // Element i < 4: bottom layer i + 1; element 4: the top bars.
  std::array<QLineEdit*, 5> EditFieldNb{};
  std::array<QLineEdit*, 5> EditFieldDiam{};
  QCheckBox* CheckBox1 = nullptr;
  QLabel* StaticText11 = nullptr;  // SAI
  QLabel* StaticText12 = nullptr;  // SAC

 protected:
  void Confirme() override;

 private:
  void Event_Open();
};

}  // namespace ui
