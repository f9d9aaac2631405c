#include "ui/DialogOptionsCoupe.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cmath>

#include "records/Module1.h"
#include "ui/DialoguesPoutre.h"
#include "ui/Saisie.h"

namespace ui {

int Millimetres(double metres) { return Entier(std::round(metres * 1000 * 1e6) / 1e6); }

DialogOptionsCoupe::DialogOptionsCoupe() : Fenetre("Options coupe...", 370, 260) {
  new Dessin(this, "DessinMurs", 50, 6, 266, 95);
  BoutonAccord(88, 228, 71, 20);
  BoutonAnnuler(203, 228, 71, 20);
  CheckBox1 = Case("CheckBox1", "Amorcer parpaings", 16, 122, 180, 20);
  CheckBox2 = Case("CheckBox2", "Amorcer voile béton", 16, 152, 180, 20);
  CheckBox3 = Case("CheckBox3", "Aciers trans. en attentes", 16, 182, 180, 20);
  Texte("StaticText1", QStringLiteral("e ="), 203, 122, 23, 20);
  Texte("StaticText2", QStringLiteral("e ="), 203, 152, 23, 20);
  Texte("StaticText3", QStringLiteral("L ="), 203, 182, 23, 20);
  EditField1 = Champ_Nombre("EditField1", 228, 121, 41, 22);
  Texte("StaticText4", QStringLiteral("dg ="), 282, 122, 28, 20);
  EditField2 = Champ_Nombre("EditField2", 312, 121, 41, 22);
  EditField3 = Champ_Nombre("EditField3", 228, 151, 41, 22);
  Texte("StaticText5", QStringLiteral("dg ="), 282, 152, 28, 20);
  EditField4 = Champ_Nombre("EditField4", 312, 151, 41, 22);
  EditField5 = Champ_Nombre("EditField5", 228, 181, 41, 22);
  Event_Open();
}

void DialogOptionsCoupe::Event_Open() {
  const TPoutre& p = Poutre_Courante();
  // Shown in metres; an untouched field stands for its millimetres exactly.
  Montre_Nombre(EditField1, p.E_amorce_parpaings, Decimales(p.E_amorce_parpaings / 1000.0, 3));
  Marque(EditField1);
  Montre_Nombre(EditField2, p.Dg_amorce_parpaings, Decimales(p.Dg_amorce_parpaings / 1000.0, 3));
  Montre_Nombre(EditField3, p.E_amorce_beton, Decimales(p.E_amorce_beton / 1000.0, 3));
  Montre_Nombre(EditField4, p.Dg_amorce_beton, Decimales(p.Dg_amorce_beton / 1000.0, 3));
  Montre_Nombre(EditField5, p.L_attente_At, Decimales(p.L_attente_At / 1000.0, 3));
  CheckBox1->setChecked(p.E_amorce_parpaings > 0);
  CheckBox2->setChecked(p.E_amorce_beton > 0);
  CheckBox3->setChecked(p.L_attente_At > 0);
}

void DialogOptionsCoupe::Confirme() {
  int mm[5] = {};
  // A wall starter stands on the top face of the beam as it is stored.
  const double dessus = Domaine::Largeur_Dessus(Poutre_Courante()), h = Poutre_Courante().Don[2];
  QLineEdit* champs[] = {EditField1, EditField2, EditField3, EditField4, EditField5};
  const QCheckBox* cases[] = {CheckBox1, CheckBox1, CheckBox2, CheckBox2, CheckBox3};
  for (int j = 0; j < 5; ++j) {
    if (!cases[j]->isChecked()) continue;  // a group not used is stored as 0
    const bool intact = Intact(champs[j]);
    const auto v = Lit_Nombre(champs[j], 0.0);
    if (!v) {
      Refuse(champs[j], Chiffres("Nombre attendu, en mètres (par exemple 0.20)"));
      return;
    }
    mm[j] = intact ? static_cast<int>(*v) : Millimetres(*v);
    // Stored in mm, typed in m. A wall of no thickness is no wall, wherever it is placed.
    using C = Domaine::Champ;
    const C c = j == 4 ? C::Attente_Transversale : j % 2 == 0 ? C::Amorce_Epaisseur : C::Amorce_Position;
    const bool mur = j == 4 || mm[j % 2 == 0 ? j : j - 1] > 0;
    if (mur && c == C::Amorce_Position) {
      // Signed, from the top's left edge: the wall may pass either edge, but bears on the top.
      if (Domaine::Amorce_Admise(mm[j], mm[j - 1], dessus, h)) continue;
      Refuse(champs[j], QString::fromStdString(Domaine::Refus(
                            "Position d'amorce",
                            Domaine::Texte_Position_Amorce(Poutre_Courante(), mm[j - 1], Domaine::Amorce_En_M))));
      return;
    }
    if (mur && !Dans_Domaine(champs[j], c, mm[j], 0.001, "m")) return;
    if (mur && c == C::Amorce_Epaisseur && !Domaine::Epaisseur_Amorce_Admise(mm[j], dessus, h)) {
      Refuse(champs[j], QString::fromStdString("Épaisseur d'amorce " +
                                               Domaine::Texte_Epaisseur_Amorce(Poutre_Courante(), Domaine::Amorce_En_M)));
      return;
    }
  }
  // A negative projection would shorten every stirrup of the bar schedule.
  if (mm[4] < 0) {
    Refuse(EditField5, "Longueur positive ou nulle, en mètres");
    return;
  }
  TPoutre& p = Poutre_Courante();
  p.E_amorce_parpaings = mm[0];
  p.Dg_amorce_parpaings = mm[1];
  p.E_amorce_beton = mm[2];
  p.Dg_amorce_beton = mm[3];
  p.L_attente_At = mm[4];
  accept();
}

}  // namespace ui
