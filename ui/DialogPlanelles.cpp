/*
 * Edits the facing thicknesses of the current beam, one tick box paired with one number field per
 * face. The constructor builds the controls, then Event_Open fills them from the beam. Confirme
 * reads into a local array and writes the beam only once each ticked face has passed, so a refusal
 * changes nothing. Boxes, fields and Planelles share one order: left, bottom, right.
 */
#include "ui/DialogPlanelles.h"

#include <QCheckBox>
#include <QLineEdit>

#include "records/Module1.h"
#include "ui/DialoguesPoutre.h"

namespace ui {

DialogPlanelles::DialogPlanelles() : Fenetre("Planelles", 333, 172) {
  new Dessin(this, "DessinPlanelles", 13, 13, 52, 81);
  BoutonAccord(83, 136, 74, 20);
  BoutonAnnuler(199, 136, 74, 20);
  CheckBox1 = Case("CheckBox1", "à gauche", 86, 18, 110, 20);
  CheckBox2 = Case("CheckBox2", "En bas", 86, 44, 110, 20);
  CheckBox3 = Case("CheckBox3", "à droite", 86, 70, 110, 20);
  for (int i = 0; i < 3; ++i)
    Texte(("StaticText" + std::to_string(1 + i)).c_str(), QStringLiteral("e ="), 202, 18 + 26 * i, 21, 20);
  EditField1 = Champ_Nombre("EditField1", 227, 17, 44, 22);
  EditField2 = Champ_Nombre("EditField2", 227, 43, 44, 22);
  EditField3 = Champ_Nombre("EditField3", 227, 69, 44, 22);
  for (int i = 0; i < 3; ++i)
    Texte(("StaticText" + std::to_string(4 + i)).c_str(), QStringLiteral("cm"), 276, 18 + 26 * i, 26, 20);
  Event_Open();
}

void DialogPlanelles::Event_Open() {
  const TPoutre& p = Poutre_Courante();
  QLineEdit* champs[] = {EditField1, EditField2, EditField3};
  QCheckBox* cases[] = {CheckBox1, CheckBox2, CheckBox3};
  for (std::size_t i = 0; i < 3; ++i) {
    Montre_Facteur(champs[i], p.Planelles[i], 1, 0);
    // There is no separate flag in the record: a thickness of 0 means no facing.
    cases[i]->setChecked(p.Planelles[i] > 0);
  }
  Marque(EditField1);
}

void DialogPlanelles::Confirme() {
  QLineEdit* champs[] = {EditField1, EditField2, EditField3};
  QCheckBox* cases[] = {CheckBox1, CheckBox2, CheckBox3};
  // Starts at zero, which is what an unticked face stores.
  std::array<int, 3> lu{};
  for (std::size_t i = 0; i < 3; ++i) {
    if (!cases[i]->isChecked()) continue;  // a bare face, whatever its field holds
    const auto v = Lit_Facteur(champs[i], 1);
    if (!v) return;
    // Judged as it will be stored: 4.7 is checked and kept as 4.
    if (!Dans_Domaine(champs[i], Domaine::Champ::Planelle, Entier(*v))) return;
    lu[i] = Entier(*v);
  }
  Poutre_Courante().Planelles = lu;
  accept();
}

}  // namespace ui
