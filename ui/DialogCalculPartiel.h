#pragma once
// Which beams a run draws, by the numbers the user gave them: all, from one, up to one, from
// one to another, or one alone. "D'accord" stores the range the run draws (SubCalcul::Plage)
// and the dialog's own SubCalcul::ZoneCalcul, Preum and Der (-1 and 32767 for "all"); a number
// field of the chosen choice that reads no beam number (no number, beyond 32767) is refused
// with the beep, the window staying open.

#include <array>

#include "ui/Fenetre.h"

namespace ui {

class DialogCalculPartiel : public Fenetre {
 public:
  DialogCalculPartiel();

  // Elements 0, 1, 2, 3 and 5 (element 5 is the choice 4, "Seulement la numéro").
  std::array<QRadioButton*, 6> RadioButtonChoix{};
  std::array<QLineEdit*, 6> EditFieldNumero{};  // 0 lies below the window's edge

  void RadioButtonChoix_Action(int i);

 protected:
  void Confirme() override;

 private:
  void Event_Open();
  // The fields 1 to 5 of choice i enabled, the others disabled.
  void Active(int i);
};

}  // namespace ui
