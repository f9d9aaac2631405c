// The note's header and data: site, materials, span, unit, loads.

#include <string>

#include "base/Error_Crash.h"
#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/SubCalcul.h"
#include "beamdraw/NoteCalcul_Lignes.h"
#include "beamdraw/Textes_Charges.h"

namespace NoteCalcul {

namespace {

std::string Fissuration(int fis) {
  switch (fis) {
    case 0: return "   Fissuration : PP";
    case 1: return "   Fissuration : P";
    case 2: return "   Fissuration : TP";
    default: return {};
  }
}

std::string Unites(int mn) {
  if (mn == 1) return "Unités : MN";
  if (mn == 1000) return "Unités : kN";
  return "Unités : T";
}

}  // namespace

void Bloc_Donnees(Lignes& l, const TPoutre& poutre) {
  using Module1::rtoa;
  if (!Module1::Entet) throw Error_Crash::NilObjectException("Module1.Entet");
  const TEntet& e = *Module1::Entet;

  // The site, its number and the title whole, however long; a continued page repeats them.
  l.entete = "Chantier: " + e.Nomchan + "     N° " + e.Numchan + "     " + e.Intchan;
  l.Ligne_Coupee(l.entete, 17);
  std::string fe = rtoa(e.Fel, 0);
  if (e.Fet != e.Fel) fe += "-" + rtoa(e.Fet, 0);
  l.Ligne("FC28 = " + rtoa(e.Fc28, 0) + "   Fe = " + fe + Fissuration(e.Fis) + "   Caquot : " + rtoa(SubCalcul::Caquot(), 1) +
              "   K : " + rtoa(SubCalcul::Coef_K(), 1) + "   Feu : " + rtoa(e.Feu, 1),
          17);
  l.Ligne("Poutre n° : " + rtoa(poutre.Num[0], 0) + "      Portée = " + rtoa(poutre.Don[0], 2) +
              "   Largeur = " + rtoa(SubCalcul::B0, 2) + "   Hauteur = " + rtoa(SubCalcul::Ht, 2) +
              "   d =  " + rtoa(SubCalcul::D, 3),
          17);
  l.Ligne(Unites(e.Mn), 17);
  l.Ligne("Charge uniforme : G = " + Force(poutre.G) + "   Q = " + Force(poutre.Q), 17);

  // Rows 11 to 30 are the trapezoidal loads cut into point loads: the note lists the loads as
  // the user entered them.
  for (int i = 1; i <= 10; ++i)
    if (Charge_Listee(poutre, i)) l.Ligne(Texte_Charge_Ponctuelle(poutre, i), 16);
  if (poutre.ChTrapeze[1].x2 != 0 || poutre.ChTrapeze[2].x2 != 0) {
    l.Ensemble(poutre.ChTrapeze[1].x2 != 0 && poutre.ChTrapeze[2].x2 != 0 ? 17 + 16 : 17);
    l.Ligne("Charges trapézoïdales :", 17);
  }
  for (int i = 1; i <= 2; ++i)
    if (poutre.ChTrapeze[static_cast<std::size_t>(i)].x2 != 0)
      l.Ligne_Sur_La_Page(Texte_Charge_Trapeze(poutre.ChTrapeze[static_cast<std::size_t>(i)]), 16);
}

}  // namespace NoteCalcul
