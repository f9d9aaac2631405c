#include "ui/DialogAciers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "records/Module1.h"
#include "ui/DialoguesPoutre.h"
#include "ui/Saisie.h"

namespace ui {

namespace {

constexpr int Montage[] = {6, 8, 10, 12};
constexpr int Trans[] = {6, 8, 10};

// The three groups are chosen independently, two of them within one group box.
template <std::size_t N>
void Exclusifs(QObject* parent, const std::array<QRadioButton*, N>& boutons) {
  auto* g = new QButtonGroup(parent);
  for (QRadioButton* b : boutons) g->addButton(b);
}

QString Nom(const char* base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }

}  // namespace

DialogAciers::DialogAciers() : Fenetre("Le choix des aciers...", 370, 300) {
  BoutonAccord(91, 263, 72, 20);
  BoutonAnnuler(206, 263, 72, 20);

  QGroupBox* g1 = Groupe("GroupBox1", "de montage", 16, 4, 109, 127);
  Texte("StaticText1", QString::fromUtf8("Ø ="), 31, 27, 22, 16, Qt::AlignLeft, g1);
  const char* montage[] = {"6", "8", "10", "12", "libre"};
  for (int i = 0; i < 5; ++i)
    RadioMontage[i] = Radio(Nom("RadioMontage", i).toUtf8().constData(), montage[i], 55,
                            26 + 19 * i, 63, 17, g1);

  QGroupBox* g2 = Groupe("GroupBox2", "inférieurs", 156, 4, 190, 127);
  const char* inf[] = {"Nb barres par lit", "Nombre de lits", "Diamètre maxi.", "Diamètre mini."};
  for (int i = 0; i < 4; ++i)
    Texte(("StaticText" + std::to_string(2 + i)).c_str(), QString::fromUtf8(inf[i]), 168,
          25 + 25 * i, 105, 20, Qt::AlignLeft, g2);
  for (int i = 0; i < 4; ++i)
    EditFieldInf[i] =
        Champ_Nombre(Nom("EditFieldInf", i).toUtf8().constData(), 281, 25 + 25 * i, 48, 22, g2);

  QGroupBox* g3 = Groupe("GroupBox3", "transversaux", 16, 139, 330, 107);
  Texte("StaticText6", QString::fromUtf8("Ø ="), 31, 162, 22, 16, Qt::AlignLeft, g3);
  const char* trans[] = {"6", "8", "10", "libre"};
  for (int i = 0; i < 4; ++i)
    RadioTrans[i] =
        Radio(Nom("RadioTrans", i).toUtf8().constData(), trans[i], 55, 161 + 19 * i, 54, 17, g3);
  Texte("StaticText7", QStringLiteral("Espacement :"), 144, 162, 89, 16, Qt::AlignLeft, g3);
  RadioEspact[0] = Radio("RadioEspact(0)", "libre", 144, 184, 65, 17, g3);
  RadioEspact[1] = Radio("RadioEspact(1)", "fixé à", 144, 207, 65, 17, g3);
  EditField1 = Champ_Nombre("EditField1", 213, 204, 31, 22, g3);
  Texte("StaticText8", QStringLiteral("cm +"), 249, 207, 33, 16, Qt::AlignLeft, g3);
  EditField2 = Champ_Nombre("EditField2", 283, 204, 31, 22, g3);
  Texte("StaticText9", QStringLiteral("cm"), 316, 207, 22, 16, Qt::AlignLeft, g3);

  CheckBox1 = Case("CheckBox1", "st<d/2", 286, 254, 65, 20);

  Exclusifs(this, RadioMontage);
  Exclusifs(this, RadioTrans);
  Exclusifs(this, RadioEspact);
  Event_Open();
}

void DialogAciers::Event_Open() {
  const TEntet& e = *Module1::Entet;
  int m = 4;  // any other diameter is "libre"
  for (int i = 0; i < 4; ++i)
    if (e.Chm == Montage[i]) m = i;
  RadioMontage[m]->setChecked(true);
  int t = 3;
  for (int i = 0; i < 3; ++i)
    if (e.Cht == Trans[i]) t = i;
  RadioTrans[t]->setChecked(true);
  CheckBox1->setChecked(e.Flsismique);
  RadioEspact[e.FlEspac_cadre_libre ? 0 : 1]->setChecked(true);
  const int inf[] = {e.Barmin_utilisateur, e.Lipref_utilisateur, e.Fimax_utilisateur,
                     e.Fimin_utilisateur};
  for (int i = 0; i < 4; ++i) Montre_Nombre(EditFieldInf[i], inf[i], QString::number(inf[i]));
  Marque(EditFieldInf[0]);
  Montre_Nombre(EditField1, e.Espact_utilisateur, QString::number(e.Espact_utilisateur));
  Montre_Nombre(EditField2, e.Inc_Espact_utilisateur, QString::number(e.Inc_Espact_utilisateur));
}

namespace {

// A whole number as it will be stored (the fractional part dropped), checked as stored against
// the header's domain, typed or not: a value a file brought outside it is said here, beside
// its field, rather than by the run. An empty field reads as 0. Unless `lu`, the field is not
// read by the design and is stored as it stands.
std::optional<int> Entier_Admis(QLineEdit* champ, Domaine::Champ c, bool lu = true) {
  const std::optional<double> v = Nombre_Du_Domaine(champ, c, true, lu);
  if (!v) return std::nullopt;
  return Entier(*v);
}

}  // namespace

void DialogAciers::Confirme() {
  // Each entry is checked against what the bar choice can use, in reading order.
  using Domaine::Champ;
  const auto barres = Entier_Admis(EditFieldInf[0], Champ::Barres_Par_Lit);
  if (!barres) return;
  const auto lits = Entier_Admis(EditFieldInf[1], Champ::Nombre_Lits);
  if (!lits) return;
  const auto maxi = Entier_Admis(EditFieldInf[2], Champ::Diametre_Maxi);
  if (!maxi) return;
  const auto mini = Entier_Admis(EditFieldInf[3], Champ::Diametre_Mini);
  if (!mini) return;
  // A smallest diameter above the largest leaves the choice no bar to take; the field the user
  // changed is the one refused.
  if (*mini > *maxi) {
    if (Intact(EditFieldInf[3]))
      Refuse(EditFieldInf[2], "Diamètre au moins égal au diamètre mini.");
    else
      Refuse(EditFieldInf[3], "Diamètre au plus égal au diamètre maxi.");
    return;
  }
  // The fixed spacing divides the stirrup layout: it is checked as it will be stored, whole
  // centimetres, so that 0.5 is refused rather than stored as 0. With "libre" it is not used.
  const bool fixe = RadioEspact[1]->isChecked();
  const auto espacement = Entier_Admis(EditField1, Champ::Espacement_Cadres, fixe);
  if (!espacement) return;
  // A negative step would shrink the spacing along the span down to nothing.
  const auto pas = Entier_Admis(EditField2, Champ::Pas_Cadres, fixe);
  if (!pas) return;

  TEntet& e = *Module1::Entet;
  e.Chm = 0;
  for (int i = 0; i < 4; ++i)
    if (RadioMontage[i]->isChecked()) e.Chm = Montage[i];
  e.Cht = 0;
  for (int i = 0; i < 3; ++i)
    if (RadioTrans[i]->isChecked()) e.Cht = Trans[i];
  e.FlEspac_cadre_libre = RadioEspact[0]->isChecked();
  e.Barmin_utilisateur = *barres;
  e.Lipref_utilisateur = *lits;
  e.Fimax_utilisateur = *maxi;
  e.Fimin_utilisateur = *mini;
  e.Espact_utilisateur = *espacement;
  e.Inc_Espact_utilisateur = *pas;
  e.Flsismique = CheckBox1->isChecked();
  accept();
}

}  // namespace ui
