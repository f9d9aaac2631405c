#include "ui/WParaLevages.h"

#include <QGroupBox>
#include <QLineEdit>

#include "records/Domaine_Poutre.h"
#include "records/Module1.h"
#include "ui/Saisie.h"

namespace ui {

WParaLevages::WParaLevages() : Fenetre("Paramètres de levages...", 417, 249) {
  // "Annuler", Escape and the close box leave without writing, as in every other dialog.
  BoutonAccord(118, 207, 75, 20);
  BoutonAnnuler(224, 207, 75, 20);
  QGroupBox* g = Groupe("GroupBox1", "Longueur entre about et premier levage :", 20, 14, 373, 96);
  Texte("StaticText1", QStringLiteral("Avec minimum ="), 31, 75, 100, 20, Qt::AlignLeft, g);
  EditField[1] = Champ_Nombre("EditField1", 113, 43, 50, 22, g);
  Texte("StaticText2", QStringLiteral("m et maximum ="), 193, 76, 110, 20, Qt::AlignLeft, g);
  Texte("StaticText3", QStringLiteral("Longueur ="), 36, 44, 70, 20, Qt::AlignRight, g);
  EditField[2] = Champ_Nombre("EditField2", 137, 75, 50, 22, g);
  Texte("StaticText4", QString::fromUtf8("% de la portée de la poutre"), 170, 45, 170, 20,
        Qt::AlignLeft, g);
  EditField[3] = Champ_Nombre("EditField3", 311, 75, 50, 22, g);
  Texte("StaticText6", QStringLiteral("m"), 368, 78, 23, 20, Qt::AlignLeft, g);
  Texte("StaticText5", QStringLiteral("Longueur maximale entre deux levages ="), 25, 129, 245, 20,
        Qt::AlignRight);
  EditField[4] = Champ_Nombre("EditField4", 276, 129, 50, 22);
  Texte("StaticText7", QStringLiteral("m"), 333, 130, 23, 20);
  Texte("StaticText8", QStringLiteral("Largeur maximale avec une seule file ="), 35, 160, 235, 20,
        Qt::AlignRight);
  EditField[5] = Champ_Nombre("EditField5", 276, 160, 50, 22);
  Texte("StaticText9", QStringLiteral("m"), 333, 161, 23, 20);
  Event_Open();
}

void WParaLevages::Event_Open() {
  const auto montre = [this](int i, double v) { Montre_Nombre(EditField[i], v, General(v)); };
  montre(2, Module1::PLevage_Lap_mini);
  montre(3, Module1::PLevage_Lap_maxi);
  montre(4, Module1::PLevage_Long_maxi);
  montre(5, Module1::PLevage_Larg_maxi);
  // The percentage keeps the stored fraction itself, so that an untouched field gives it back
  // without a round trip through 100 times it.
  Montre_Nombre(EditField[1], Module1::PLevage_Lap, General(100 * Module1::PLevage_Lap));
  Marque(EditField[1]);
}

void WParaLevages::Confirme() {
  // An empty field reads as 0, which each rule then takes or refuses. The lifting calculation
  // places the first hook at a share of the element's length held between the minimum and the
  // maximum, counts the hooks of a row by dividing by the greatest distance between two, and
  // compares the web with the widest one-row width: lengths are 0 or more, the divisor above 0,
  // the maximum not below the minimum.
  using Domaine::Champ;
  const auto dans = [](Champ c) { return [c](double v) { return Domaine::Admis(c, v); }; };
  // Untouched, the first field gives back the stored share itself; typed, a percentage. Either
  // is judged: a share the settings brought from elsewhere is said here, not by the run.
  const bool part = Intact(EditField[1]);
  const auto p = Nombre_Admis(
      EditField[1], [part](double v) { return Domaine::Admis(Champ::Levage_Part, part ? v : v / 100); },
      "Pourcentage de 0 à 50", 0);
  if (!p) return;
  const double lap = part ? *p : *p / 100;
  const auto mini = Nombre_Admis(EditField[2], dans(Champ::Levage_Distance), "Longueur de 0 à 100 m", 0);
  if (!mini) return;
  const auto maxi = Nombre_Admis(EditField[3], dans(Champ::Levage_Distance), "Longueur de 0 à 100 m", 0);
  if (!maxi) return;
  // The field the user changed is the one refused.
  if (*mini > *maxi) {
    if (Intact(EditField[3]))
      Refuse(EditField[2], "Longueur au plus égale au maximum");
    else
      Refuse(EditField[3], "Longueur au moins égale au minimum");
    return;
  }
  const QByteArray longueur = Chiffres("Longueur de 0.1 à 100 m").toUtf8();
  const auto entre = Nombre_Admis(EditField[4], dans(Champ::Levage_Entraxe), longueur.constData(), 0);
  if (!entre) return;
  const auto large = Nombre_Admis(EditField[5], dans(Champ::Levage_Largeur), "Largeur de 0 à 10 m", 0);
  if (!large) return;
  Module1::PLevage_Lap = lap;
  Module1::PLevage_Lap_mini = *mini;
  Module1::PLevage_Lap_maxi = *maxi;
  Module1::PLevage_Long_maxi = *entre;
  Module1::PLevage_Larg_maxi = *large;
  accept();
}

}  // namespace ui
