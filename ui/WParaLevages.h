#pragma once
// The lifting parameters of precast beams, settings of the program rather than of a project.

#include <array>

#include "ui/Fenetre.h"

namespace ui {

class WParaLevages : public Fenetre {
 public:
  WParaLevages();

  // EditField[1], the first hook in % of the span; [2] and [3] its least and greatest
  // distance from the end, m; [4] the greatest distance between hooks, m; [5] the widest
  // beam with one row, m.
  std::array<QLineEdit*, 6> EditField{};

 private:
  void Event_Open();
  void Confirme() override;
};

}  // namespace ui
