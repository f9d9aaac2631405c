#include "ui/DialogEchelles.h"

#include <QLineEdit>

#include "records/SubDessin.h"
#include "ui/DialoguesPoutre.h"
#include "ui/Saisie.h"

namespace ui {

DialogEchelles::DialogEchelles() : Fenetre("Choix des échelles", 370, 125) {
  BoutonAccord(84, 91, 73, 20);
  BoutonAnnuler(211, 91, 73, 20);
  Texte("StaticText1", QStringLiteral("Moment ="), 6, 20, 78, 20, Qt::AlignRight);
  Texte("StaticText2", QStringLiteral("Tranchant ="), 6, 44, 78, 20, Qt::AlignRight);
  EditField1 = Champ_Nombre("EditField1", 87, 20, 50, 22);
  EditField2 = Champ_Nombre("EditField2", 87, 44, 50, 22);
  Texte("StaticText3", Chiffres("mm = 10 Tm = 0.1 MNm = 100kNm"), 140, 20, 220, 20);
  Texte("StaticText4", Chiffres("mm = 10 T = 0.1 MN = 100kN"), 140, 44, 200, 20);
  Event_Open();
}

void DialogEchelles::Event_Open() {
  Montre_Nombre(EditField1, SubDessin::EchM, Decimales(SubDessin::EchM, 0));
  Marque(EditField1);
  Montre_Nombre(EditField2, SubDessin::EchT, Decimales(SubDessin::EchT, 0));
}

void DialogEchelles::Confirme() {
  // Both scales together. A scale of 0 flattens its curve to the axis and a negative one turns
  // it over; past the domain's bound the least effort fills the page.
  const std::optional<double> m = Nombre_Du_Domaine(EditField1, Domaine::Champ::Echelle_Courbes);
  if (!m) return;
  const std::optional<double> t = Nombre_Du_Domaine(EditField2, Domaine::Champ::Echelle_Courbes);
  if (!t) return;
  SubDessin::EchM = *m;
  SubDessin::EchT = *t;
  accept();
}

}  // namespace ui
