#include "ui/DialogPeau.h"

#include <QLineEdit>

#include "records/Module1.h"
#include "ui/DialoguesPoutre.h"
#include "ui/Saisie.h"

namespace ui {

DialogPeau::DialogPeau() : Fenetre("Armatures de peau...", 330, 152) {
  BoutonAccord(63, 119, 71, 20);
  BoutonAnnuler(190, 119, 71, 20);
  Texte("StaticText1", QStringLiteral("Hauteur maximum sans armature de peau :"), 84, 13, 150, 36,
        Qt::AlignRight);
  Texte("StaticText2", QString::fromUtf8("Armatures : 1 Ø"), 9, 53, 99, 20);
  // A no-break space after "Epingles", then three spaces, lines the colon up with the row above.
  Texte("StaticText3", QString::fromUtf8("Epingles\u00A0   : Ø"), 9, 80, 99, 20);
  const int places[5][4] = {
      {238, 26, 46, 22}, {110, 53, 32, 22}, {238, 53, 46, 22}, {110, 80, 32, 22}, {238, 80, 46, 22}};
  for (int k = 0; k < 5; ++k) {
    const auto& p = places[k];
    EditFieldPeau[k] = Champ_Nombre(QStringLiteral("EditFieldPeau(%1)").arg(k).toUtf8().constData(), p[0],
                             p[1], p[2], p[3]);
  }
  Texte("StaticText4", QStringLiteral("Espacement :"), 154, 53, 80, 20, Qt::AlignRight);
  Texte("StaticText5", QStringLiteral("Espacement :"), 154, 80, 80, 20, Qt::AlignRight);
  Texte("StaticText6", QStringLiteral("cm"), 288, 26, 23, 20);
  Texte("StaticText7", QStringLiteral("cm"), 288, 53, 23, 20);
  Texte("StaticText8", QStringLiteral("cm"), 288, 80, 23, 20);
  Event_Open();
}

void DialogPeau::Event_Open() {
  for (int k = 1; k <= 5; ++k) {
    const int v = Module1::Entet->Armapo[static_cast<std::size_t>(k)];
    Montre_Nombre(EditFieldPeau[k - 1], v, QString::number(v));
  }
  Marque(EditFieldPeau[0]);
}

void DialogPeau::Confirme() {
  // Checked as stored, in whole units, against the header's domain: the spacings divide the
  // layout of the skin bars and pins, so a value below 1 that would be stored as 0 is refused
  // with the rest, and the height and diameters are those a section and the steel table hold.
  using Domaine::Champ;
  const Champ champs[5] = {Champ::Peau_Hauteur, Champ::Peau_Diametre, Champ::Peau_Espacement,
                           Champ::Peau_Diametre, Champ::Peau_Espacement};
  std::array<int, 5> v{};
  for (int k = 0; k < 5; ++k) {
    const std::optional<double> n = Nombre_Du_Domaine(EditFieldPeau[k], champs[k], true);
    if (!n) return;
    v[k] = Entier(*n);
  }
  for (int k = 1; k <= 5; ++k) Module1::Entet->Armapo[k] = v[k - 1];
  accept();
}

}  // namespace ui
