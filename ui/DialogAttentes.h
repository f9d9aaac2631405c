#pragma once
// The three starter-bar groups of the current beam, one row of nine fields each.

#include <array>

#include "ui/Fenetre.h"

class QLineEdit;

namespace ui {

class DialogAttentes : public Fenetre {
 public:
  DialogAttentes();

  // Element i is group i + 1.
  std::array<QLineEdit*, 3> EditFieldDiam{}, EditFieldxd{}, EditFieldex{}, EditFieldnbex{},
      EditFieldyd{}, EditFieldey{}, EditFieldnbey{}, EditFieldLb{}, EditFieldLh{};

 private:
  void Event_Open();
  void Confirme() override;
};

}  // namespace ui
