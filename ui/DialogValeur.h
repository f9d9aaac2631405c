#pragma once
// Three dialogs that each set one real of the project header: Caquot's coefficient, the
// coefficient K and the support width of precast beams. Same life, same handlers; they differ
// in the field, the decimals shown, the range accepted and the layout.

#include <functional>

#include "records/TEntet.h"
#include "ui/Fenetre.h"

class QLineEdit;

namespace ui {

class DialogValeur : public Fenetre {
 protected:
  DialogValeur(const char* titre, int largeur, int hauteur, double TEntet::*champ, int decimales,
               std::function<bool(double)> admis, const char* pourquoi);
  // Fills the field once the controls are made.
  void Event_Open();
  void Confirme() override;

  QLineEdit* EditField1 = nullptr;

 private:
  double TEntet::*champ_;  // read and written where the header is at that moment
  int decimales_;
  std::function<bool(double)> admis_;
  const char* pourquoi_;  // what is accepted, shown beside the field on a refusal
};

// Caquot's coefficient, above 0.
class DialogCaquot : public DialogValeur {
 public:
  DialogCaquot();
};

// The coefficient K, from 0 to 1.
class DialogK : public DialogValeur {
 public:
  DialogK();
};

// The support width of precast beams, cm; 0 or more.
class DialogAppui : public DialogValeur {
 public:
  DialogAppui();
};

}  // namespace ui
