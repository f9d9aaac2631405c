#include "ui/DialogEditAcier2.h"

#include <QCheckBox>
#include <QLineEdit>

#include <optional>
#include <string>

#include "calc/SubCalcul.h"
#include "platform/Seam.h"
#include "ui/Saisie.h"

namespace ui {

namespace {
const int Hauts[4] = {121, 98, 75, 52};  // layers 1 to 4
}

DialogEditAcier2::DialogEditAcier2() {
  // The bars are the twin dialog's to change; here they are only shown.
  for (QLineEdit* c : EditFieldNb) c->setEnabled(false);
  for (QLineEdit* c : EditFieldDiam) c->setEnabled(false);
  CheckBox1->setEnabled(false);
  Texte("StaticText9", QStringLiteral("Absc."), 274, 148, 34, 20);
  Texte("StaticText10", QStringLiteral("Long."), 322, 148, 34, 20);
  for (int r = 0; r < 4; ++r) {
    const auto k = static_cast<std::size_t>(r);
    EditFieldAbsc[k] = Champ_Nombre(("EditFieldAbsc" + std::to_string(r)).c_str(), 271, Hauts[r], 40, 22);
    EditFieldLong[k] = Champ_Nombre(("EditFieldLong" + std::to_string(r)).c_str(), 316, Hauts[r], 40, 22);
    // Kept exact behind their two decimals: confirming unchanged stores the computed cut-offs.
    Montre_Nombre(EditFieldAbsc[k], SubCalcul::AI(r, 2), Decimales(SubCalcul::AI(r, 2), 2));
    Montre_Nombre(EditFieldLong[k], SubCalcul::AI(r, 3), Decimales(SubCalcul::AI(r, 3), 2));
  }
  Marque(EditFieldAbsc[0]);
}

void DialogEditAcier2::Confirme() {
  using namespace SubCalcul;
  double s[4], L[4];
  for (int r = 0; r < 4; ++r) {
    const auto k = static_cast<std::size_t>(r);
    // An empty field reads 0, as the computed values can be; a text that is no number is
    // refused beside its field.
    const auto debut = Lit_Nombre(EditFieldAbsc[k], 0.0);
    if (!debut) return Refuse(EditFieldAbsc[k], "Une abscisse en m");
    const auto longueur = Lit_Nombre(EditFieldLong[k], 0.0);
    if (!longueur) return Refuse(EditFieldLong[k], "Une longueur en m");
    s[r] = *debut;
    L[r] = *longueur;
    // No later start nor earlier end than computed, by more than 0.01 m.
    const double a = s[r] - 0.01;
    if (a > AI(r, 2) || AI(r, 3) + AI(r, 2) > a + (L[r] + 0.02)) {
      platform::beep();
      platform::showMessage("Vous ne pouvez pas modifier les données ainsi !");
      return;
    }
  }
  for (int r = 0; r < 4; ++r) {
    E_AI(r, 2) = AI(r, 2) = s[r];
    E_AI(r, 3) = AI(r, 3) = L[r];
  }
  accept();
}

}  // namespace ui
