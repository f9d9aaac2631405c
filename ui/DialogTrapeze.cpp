/*
 * Edits the two trapezoidal loads of the current beam, with positions in the stored unit and loads
 * in the header's unit. The constructor lays out two identical groups and Event_Open fills them.
 * PushButton1_Action, reached through Confirme, checks both loads completely before writing
 * either, then has the beam decompose them. Index k in the window is index k + 1 in ChTrapeze.
 */
#include "ui/DialogTrapeze.h"

#include <QGroupBox>
#include <QLineEdit>

#include "records/Module1.h"
#include "ui/DialoguesPoutre.h"
#include "ui/Saisie.h"

namespace ui {

DialogTrapeze::DialogTrapeze() : Fenetre("Charges trapézoïdales...", 390, 270) {
  // No "Annuler": Escape does not close it, the close box does without writing.
  escapeFerme_ = false;
  new Dessin(this, "ChTrapeze", 0, 0, 184, 99);
  Texte("StaticText1", QString::fromUtf8("Utilisez les mêmes unités que pour les autres charges !"),
        196, 13, 185, 36);
  BoutonAccord(257, 67, 73, 20);
  const char* titres[] = {"Première charge", "Deuxième charge"};
  const char* libelles[] = {"x1 =", "x2 =", "G1 =", "Q1 =", "G2 =", "Q2 ="};
  const int gauche[] = {13, 105, 203, 297, 203, 297};
  const int champ[] = {41, 133, 231, 325, 231, 325};
  // Runs parallel to libelles, gauche, champ and noms: entry j of each describes the same field,
  // so they must be reordered together.
  std::array<QLineEdit*, 2>* tableaux[] = {&EditFieldX1, &EditFieldX2, &EditFieldG1,
                                           &EditFieldQ1, &EditFieldG2, &EditFieldQ2};
  const char* noms[] = {"EditFieldX1", "EditFieldX2", "EditFieldG1", "EditFieldQ1", "EditFieldG2", "EditFieldQ2"};
  for (int k = 0; k < 2; ++k) {
    QGroupBox* g = Groupe(("GroupBox" + std::to_string(k + 1)).c_str(), titres[k], 5, 108 + 79 * k, 378, 75);
    for (int j = 0; j < 6; ++j) {
      // The first four fields share a line and G2 and Q2 sit 26 lower; the second group repeats
      // this 79 further down, which puts its G2 at 155 + 79 = 234.
      const int y = (j < 4 ? 129 : 155) + 79 * k;
      Texte(("StaticText" + std::to_string(2 + 6 * k + j)).c_str(), QString::fromUtf8(libelles[j]),
            gauche[j], y + 1, 27, 20, Qt::AlignLeft, g);
      (*tableaux[j])[static_cast<std::size_t>(k)] =
          Champ_Nombre((std::string(noms[j]) + "(" + std::to_string(k) + ")").c_str(), champ[j], y, 52, 22, g);
    }
  }
  Event_Open();
}

void DialogTrapeze::Event_Open() {
  const TPoutre& p = Poutre_Courante();
  const double mn = Module1::Entet ? Module1::Entet->Mn : 1;
  for (std::size_t k = 0; k < 2; ++k) {
    const TTrapeze& t = p.ChTrapeze[k + 1];
    Montre_Facteur(EditFieldX1[k], t.x1, 1, 3);
    Montre_Facteur(EditFieldX2[k], t.x2, 1, 3);
    Montre_Facteur(EditFieldG1[k], t.G1, mn, Module1::nc);
    Montre_Facteur(EditFieldQ1[k], t.Q1, mn, Module1::nc);
    Montre_Facteur(EditFieldG2[k], t.G2, mn, Module1::nc);
    Montre_Facteur(EditFieldQ2[k], t.Q2, mn, Module1::nc);
  }
  Marque(EditFieldX1[0]);
}

void DialogTrapeze::PushButton1_Action() {
  const double mn = Unite_Charges();
  TTrapeze lu[2];
  for (std::size_t k = 0; k < 2; ++k) {
    double v[6];
    QLineEdit* champs[] = {EditFieldX1[k], EditFieldX2[k], EditFieldG1[k],
                           EditFieldQ1[k], EditFieldG2[k], EditFieldQ2[k]};
    using C = Domaine::Champ;
    for (int j = 0; j < 6; ++j) {
      // Positions are read unscaled and typed loads are divided by the unit: with a factor of
      // 1000, 25 is stored as 0.025.
      const auto r = Lit_Facteur(champs[j], j < 2 ? 1 : mn);
      if (!r) return;
      v[j] = *r;
      const C c = j == 0 ? C::Trapeze_Debut : j == 1 ? C::Trapeze_Longueur : C::Trapeze_Charge;
      // The value is already in the stored unit; the factor and unit name only serve to word the
      // refusal as the user sees the field.
      if (!Dans_Domaine(champs[j], c, v[j], j < 2 ? 1 : mn, j < 2 ? nullptr : Unite_Force_Metre())) return;
    }
    // A negative length would lay the trapezoid backwards and turn its loads around.
    if (v[1] < 0) {
      Refuse(champs[1], "Longueur chargée positive ou nulle");
      return;
    }
    // G2 (v[4]) goes before Q1 (v[3]) here, unlike the order of the fields on screen.
    lu[k] = {v[0], v[1], v[2], v[4], v[3], v[5]};
  }
  TPoutre& p = Poutre_Courante();
  p.ChTrapeze[1] = lu[0];
  p.ChTrapeze[2] = lu[1];
  // Comes after both loads are stored, so that the point loads are derived from the new values.
  p.Decompose_ChTrapeze();
  accept();
}

}  // namespace ui
