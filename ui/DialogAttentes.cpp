/*
 * Edits the starter-bar groups of the current beam as a grid, one row per group. Opening fills the
 * fields from the beam's records; confirming reads each row back, checks it against its domains
 * and the beam's own dimensions, and keeps it in a local array. The beam is written only once all
 * rows have passed, so a refusal midway leaves it as it was. The column order is shared by the
 * constructor's tables and by the arrays of the confirmation, and has to stay the same within each
 * set.
 */
#include "ui/DialogAttentes.h"

#include <QLineEdit>

#include "records/Module1.h"
#include "ui/DialoguesPoutre.h"
#include "ui/Saisie.h"

namespace ui {

DialogAttentes::DialogAttentes() : Fenetre("Attentes", 508, 293) {
  new Dessin(this, "DessinAttentes", 8, 8, 380, 151);
  Texte("StaticText1", QString::fromUtf8("Longueurs en mètres."), 410, 13, 78, 36);
  BoutonAccord(409, 73, 76, 20);
  BoutonAnnuler(409, 114, 76, 20);
  const char* entetes[] = {"Groupe", "Ø =", "xd =", "ex =", "nb ex", "yd =", "ey =", "nb ey", "Lb =", "Lh ="};
  const int xs[] = {8, 63, 110, 157, 204, 251, 298, 345, 392, 439};
  const int ls[] = {48, 24, 29, 29, 35, 29, 29, 35, 30, 30};
  for (int j = 0; j < 10; ++j)
    Texte(("StaticText" + std::to_string(2 + j)).c_str(), QString::fromUtf8(entetes[j]), xs[j], 175, ls[j], 20);
  for (int i = 0; i < 3; ++i)
    Texte(("StaticText" + std::to_string(12 + i)).c_str(), QStringLiteral("%1 :").arg(i + 1), 30,
          202 + 26 * i, 22, 20);
  // Column j of the grid is both colonnes[j] and noms[j]: a column moved in one table must move in
  // the other, or a field gets another's name. The headings have one entry more, "Groupe", which
  // has no field.
  std::array<QLineEdit*, 3>* colonnes[] = {&EditFieldDiam, &EditFieldxd, &EditFieldex,
                                           &EditFieldnbex, &EditFieldyd, &EditFieldey,
                                           &EditFieldnbey, &EditFieldLb, &EditFieldLh};
  const char* noms[] = {"EditFieldDiam", "EditFieldxd", "EditFieldex", "EditFieldnbex", "EditFieldyd",
                        "EditFieldey", "EditFieldnbey", "EditFieldLb", "EditFieldLh"};
  // Fields are created row by row, so Tab crosses a whole group before the next. For i = 1, j = 1
  // this gives "EditFieldxd(1)" at x = 106, y = 227.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 9; ++j)
      (*colonnes[j])[static_cast<std::size_t>(i)] =
          Champ_Nombre((std::string(noms[j]) + "(" + std::to_string(i) + ")").c_str(), 59 + 47 * j,
                201 + 26 * i, 40, 22);
  // Must stay last: it writes into the fields created just above.
  Event_Open();
}

void DialogAttentes::Event_Open() {
  const TPoutre& p = Poutre_Courante();
  for (std::size_t i = 0; i < 3; ++i) {
    const TAttentes& a = p.Attentes[i];
    Montre_Facteur(EditFieldDiam[i], a.Diam, 1, 0);
    Montre_Facteur(EditFieldxd[i], a.xd, 1, 3);
    Montre_Facteur(EditFieldex[i], a.ex, 1, 3);
    Montre_Facteur(EditFieldnbex[i], a.Nb_ex, 1, 0);
    Montre_Facteur(EditFieldyd[i], a.yd, 1, 3);
    Montre_Facteur(EditFieldey[i], a.ey, 1, 3);
    Montre_Facteur(EditFieldnbey[i], a.Nb_ey, 1, 0);
    Montre_Facteur(EditFieldLb[i], a.Lb, 1, 3);
    Montre_Facteur(EditFieldLh[i], a.Lh, 1, 3);
  }
  Marque(EditFieldDiam[0]);
}

void DialogAttentes::Confirme() {
  TAttentes lu[3];
  for (std::size_t i = 0; i < 3; ++i) {
    QLineEdit* champs[] = {EditFieldDiam[i], EditFieldxd[i], EditFieldex[i],
                           EditFieldnbex[i], EditFieldyd[i], EditFieldey[i],
                           EditFieldnbey[i], EditFieldLb[i], EditFieldLh[i]};
    double v[9];
    using C = Domaine::Champ;
    // Indexed like champs, v and entiers; the two lengths at the end share one domain.
    const C domaines[] = {C::Attente_Diametre,         C::Attente_Abscisse,     C::Attente_Espacement_Long,
                          C::Attente_Nombre_Long,      C::Attente_Ordonnee,     C::Attente_Espacement_Trans,
                          C::Attente_Nombre_Trans,     C::Attente_Longueur,     C::Attente_Longueur};
    // Marks the diameter and the two counts, which are checked without their fractional part
    // because they are stored that way: 8.6 is checked and kept as 8.
    const bool entiers[] = {true, false, false, true, false, false, true, false, false};
    for (int j = 0; j < 9; ++j) {
      // Every field must yield a number, even in a group with no diameter, since the whole row is
      // stored.
      const auto r = Lit_Facteur(champs[j], 1);
      if (!r) return;
      v[j] = *r;
    }
    // A group with no diameter is not used: what its other fields hold is not read.
    for (int j = 0; j < 9 && Entier(v[0]) > 0; ++j)
      if (!Dans_Domaine(champs[j], domaines[j], entiers[j] ? Entier(v[j]) : v[j])) return;
    // A negative count of spacings would give a group of no bars, or a negative weight.
    for (int j : {3, 6})
      if (Entier(v[j]) < 0) {
        // Reached for a group without diameter too, as its counts are stored all the same.
        Refuse(champs[j], "Nombre d'espacements positif ou nul");
        return;
      }
    // The group within the beam as it is stored, first and last bars, along it and across.
    const TPoutre& p = Poutre_Courante();
    // The numbers are positions in v and champs: start, spacing and count of spacings, first along
    // the beam, then across it.
    const struct {
      int debut, espacement, nombre;
      bool en_travers;
    } files[] = {{1, 2, 3, false}, {4, 5, 6, true}};
    for (const auto& f : files) {
      if (Entier(v[0]) <= 0) break;
      const double debut = v[f.debut], ecart = v[f.espacement];
      const int n = Entier(v[f.nombre]);
      const Domaine::Etendue e = Domaine::Etendue_Attentes(p, f.en_travers);
      if (!e.Tient(debut)) {
        Refuse(champs[f.debut], QString::fromStdString(Domaine::Refus(
                                    "Position des attentes", Domaine::Texte_Position_Attentes(p, f.en_travers))));
        return;
      }
      // The count is of spacings, so the last bar lies n spacings past the first: a start of 0.10
      // with 4 spacings of 0.15 ends at 0.70. The first bar has already passed, so the spacing
      // field is the one refused.
      if (!e.Tient(debut + n * ecart)) {
        Refuse(champs[f.espacement], QString::fromStdString("Espacement des attentes " +
                                                            Domaine::Texte_Espacement_Attentes(p, f.en_travers, debut, n)));
        return;
      }
    }
    // Anchored from the top face down, within the beam's height.
    if (Entier(v[0]) > 0 && !Domaine::Ancrage_Attente_Admis(v[7], p.Don[2])) {
      // Only Lb is held against the beam's height; Lh has no check beyond its domain.
      Refuse(champs[7], QString::fromStdString(
                            Domaine::Refus("Longueur des attentes", Domaine::Texte_Ancrage_Attente(p.Don[2]))));
      return;
    }
    lu[i].Diam = Entier(v[0]);
    lu[i].xd = v[1];
    lu[i].ex = v[2];
    lu[i].Nb_ex = Entier(v[3]);
    lu[i].yd = v[4];
    lu[i].ey = v[5];
    lu[i].Nb_ey = Entier(v[6]);
    lu[i].Lb = v[7];
    lu[i].Lh = v[8];
  }
  // Nothing can be refused from here on, so the groups are replaced together.
  TPoutre& p = Poutre_Courante();
  for (std::size_t i = 0; i < 3; ++i) p.Attentes[i] = lu[i];
  accept();
}

}  // namespace ui
