#include "ui/DialogEchelles.h"

#include <QLineEdit>

#include "records/SubDessin.h"

namespace ui {

DialogEchelles::DialogEchelles() : Fenetre("Choix des échelles", 370, 125) {
  BoutonAccord(84, 91, 73, 20);
  BoutonAnnuler(211, 91, 73, 20);
  Texte("StaticText1", QStringLiteral("Moment ="), 6, 20, 78, 20, Qt::AlignRight);
  Texte("StaticText2", QStringLiteral("Tranchant ="), 6, 44, 78, 20, Qt::AlignRight);
  EditField1 = Champ("EditField1", 87, 20, 50, 22);
  EditField2 = Champ("EditField2", 87, 44, 50, 22);
  Texte("StaticText3", QStringLiteral("mm = 10 Tm = 0,1 MNm = 100kNm"), 140, 20, 220, 20);
  Texte("StaticText4", QStringLiteral("mm = 10 T = 0,1 MN = 100kN"), 140, 44, 200, 20);
  Event_Open();
}

void DialogEchelles::Event_Open() {
  EditField1->setText(Decimales(SubDessin::EchM, 0));
  Marque(EditField1);
  EditField2->setText(Decimales(SubDessin::EchT, 0));
}

void DialogEchelles::Confirme() {
  // Both scales together, the one left untouched as it is shown.
  SubDessin::EchM = Nombre(EditField1);
  SubDessin::EchT = Nombre(EditField2);
  accept();
}

}  // namespace ui
