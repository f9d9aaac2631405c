#pragma once
// The options reminder before a run: Caquot's coefficient, the coefficient K, the fire
// duration and what the run will produce, with the element name and the bar editing to choose.
// "D'accord" stores both choices and lets the run go on (Module1::FlBoolean True); "Annuler"
// and the close box keep the earlier choices and end the command (False).

#include <array>

#include "ui/Choix_Sortie.h"
#include "ui/Fenetre.h"

namespace ui {

class DialogRappelOptions : public Fenetre {
 public:
  explicit DialogRappelOptions(Choix_Sortie choix);

  std::array<QLabel*, 7> Option{};
  std::array<QRadioButton*, 3> RadioButtonIntitule{};
  QCheckBox* CheckBox1 = nullptr;

  void reject() override;

 protected:
  void Confirme() override;

 private:
  void Event_Open(Choix_Sortie choix);
};

}  // namespace ui
