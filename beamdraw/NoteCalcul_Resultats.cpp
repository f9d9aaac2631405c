// The note's design results, its table of steel sections and its list of calculation errors.

#include <string>

#include "records/Module1.h"
#include "calc/Erreurs_Calcul.h"
#include "calc/SubCalcul.h"
#include "beamdraw/NoteCalcul_Lignes.h"

namespace NoteCalcul {

namespace {

std::string MPa(double v) { return Module1::rtoa(v, 2) + " MPa"; }

// One row of the sections table: its caption, "=", then the bottom and top values, an empty
// cell writing nothing.
void Rangee(Lignes& l, const std::string& titre, const std::string& inf, const std::string& sup) {
  l.Texte(20, titre);
  l.Texte(230, "=");
  if (!inf.empty()) l.Texte(260, inf);
  if (!sup.empty()) l.Texte(360, sup);
  l.y += 17;
}

}  // namespace

void Bloc_Dimensionnement(Lignes& l) {
  using namespace SubCalcul;
  using Module1::rtoa;
  l.Ligne("Mul = " + rtoa(Mulu, 4) + "    Mu = " + rtoa(Mum, 4) + "    Beta = " + rtoa(Bem, 4) +
              "    Gamma = " + rtoa(Gamma, 3),
          17);
  if (BT > B0) l.Ligne(Chaine_table, 17);
  l.Ligne("Contraintes admissibles :       Béton = " + MPa(Sigma_bc_Ad) + "     Acier = " + MPa(Sigma_st_Ad), 17);
  l.Ensemble(17 + 17);
  l.Ligne("Contraintes ELS :", 17);
  l.Texte(50, "Travée :");
  l.Texte(120, "Sigma bc = " + MPa(Sigma_bcT));
  l.Texte(270, "Sigma st = " + MPa(Sigma_stT));
  l.y += 17;
  l.Texte(50, "Appui :");
  l.Texte(120, "Sigma bc = " + MPa(Sigma_bcA));
  l.Texte(270, "Sigma st = " + MPa(Sigma_stA));
  l.y += 17;
  l.Texte(20, "Tau u limite = " + MPa(Tau_u_li));
  l.Texte(200, "Tau u ultime = " + MPa(Tau_u_ul));
  l.y += 17;
  l.Texte(20, "Tau u gauche = " + MPa(Tau_ug));
  l.Texte(200, "Tau u droit = " + MPa(Tau_ud));
  l.y += 23;

  // The table's headings stand with its first row, and head every page the table runs on.
  l.Ensemble(17);
  l.Texte(260, "Inf.");
  l.Texte(360, "Sup.");
  l.y += 17;
  l.colonnes = {{260, "Inf."}, {360, "Sup."}};
  Rangee(l, "Sections calculées", rtoa(SAI, 2), rtoa(SAC, 2));
  Rangee(l, "Section sur appui", rtoa(Aap, 2), {});
  Rangee(l, "Section minimum", rtoa(Am, 2), {});
  Rangee(l, "Sections mises en oeuvre", rtoa(SMO, 2), rtoa(Section_Barres(S1, S2), 2));
  Rangee(l, "Section calculée chapeaux", rtoa(Ainfsurappui, 2), rtoa(AA, 2));
  Rangee(l, "Section mise en oeuvre", {}, rtoa(SMA, 2));
  l.colonnes.clear();
}

void Bloc_Erreurs(Lignes& l) {
  // An empty line between the deflection and the first error.
  for (const std::string& t : SubCalcul::Textes_Erreurs()) {
    l.y += 17;
    l.Texte(20, t);
  }
}

}  // namespace NoteCalcul
