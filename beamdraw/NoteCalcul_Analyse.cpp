// The note's analysis results: the associated simply supported span, the real span, the G and
// Q parts of its support shears, and the support reactions carried from span to span.

#include <cmath>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/SubCalcul.h"
#include "beamdraw/NoteCalcul.h"
#include "beamdraw/NoteCalcul_Lignes.h"
#include "beamdraw/Textes_Charges.h"

namespace NoteCalcul {

Parts_Tranchant Parts(double TGC, double TDC, double Gamma) {
  // The two equations 1.35 g + 1.5 q = V and g + q = V / Gamma, solved once for both supports.
  const double den = 1.35 * (1.5 - Gamma) - 1.5 * (1.35 - Gamma);
  Parts_Tranchant p;
  if (den == 0 || !std::isfinite(den)) return p;
  p.TGG = TGC * (1.5 - Gamma) / den;
  p.TGQ = -TGC * (1.35 - Gamma) / den;
  p.TDG = TDC * (1.5 - Gamma) / den;
  p.TDQ = -TDC * (1.35 - Gamma) / den;
  return p;
}

void Bloc_Analyse(Lignes& l, const TPoutre& poutre) {
  using namespace SubCalcul;
  l.y += 6;
  // Each caption stands on the page of the values it introduces.
  l.Ensemble(17 + 17);
  l.Ligne("Poutre isostatique associée :", 17);
  l.Ligne("Moment maxi. = " + Force(MC) + "   Abscisse = " + Module1::rtoa(X2C, 2), 17);
  l.Ligne("Réaction gauche = " + Force(RGC) + "   Réaction droite = " + Force(RDC), 23);
  l.Ensemble(17 + 17);
  l.Ligne("Poutre réelle :", 17);
  l.Ligne("Moments maxi. sur appuis : " + Force(MGCC) + "   " + Force(MDCC), 17);
  l.Ligne("Moments mini. et maxi. en travée : " + Force(MMin) + "   " + Force(MMax), 17);

  l.Ensemble(17 + 17);
  l.Texte(20, "Tranchant maxi. gauche et droit :");
  l.Texte(240, "E.L.U.   " + Force(TGC) + "   " + Force(TDC));
  l.y += 17;

  const Parts_Tranchant p = Parts(TGC, TDC, Gamma);
  l.Texte(240, "E.L.S.");
  l.Texte(280, "G   " + Force(p.TGG) + "       " + Force(p.TDG));
  l.y += 17;
  l.Texte(280, "Q   " + Force(p.TGQ) + "       " + Force(p.TDQ));
  l.y += 17;

  l.Ensemble(17);
  l.Texte(20, "Réactions appuis gauche et droit :");
  // The left support also carries the previous span's right shear, unless this span starts
  // its beam; the previous span's parts are read before this span's replace them.
  const double Ag = poutre.Don[3];
  if (poutre.Num[1] == 0) {
    ReacGG = Ag * poutre.G + std::fabs(p.TGG);
    ReacGQ = Ag * poutre.Q + std::fabs(p.TGQ);
  } else {
    ReacGG = Ag * poutre.G + (std::fabs(p.TGG) + ReacDG);
    ReacGQ = Ag * poutre.Q + (std::fabs(p.TGQ) + ReacDQ);
  }
  ReacDG = std::fabs(p.TDG);
  ReacDQ = std::fabs(p.TDQ);
  // The right reaction of an intermediate support is the next span's to show.
  std::string g = "G   " + Force(ReacGG), q = "Q   " + Force(ReacGQ);
  if (poutre.Num[2] == 0) {
    const double Ad = poutre.Don[4];
    g += "       " + Force(Ad * poutre.G + std::fabs(p.TDG));
    q += "       " + Force(Ad * poutre.Q + std::fabs(p.TDQ));
  }
  l.Texte(280, g);
  l.y += 17;
  l.Texte(280, q);
  l.y += 17;

  l.Texte(20, "Tranchant réduit gauche et droit :");
  l.Texte(240, "E.L.U.     " + Force(TGC_R) + "       " + Force(TDC_R));
  l.y += 23;
}

}  // namespace NoteCalcul
