#pragma once
// The open project run as "Calculer..." runs it, without windows: every span from the one
// numbered `premiere` on (every span without it) calculated, its beam drawn on the beam sheet and
// described in the note as asked.
#include <optional>
#include <vector>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/NoteCalcul.h"
#include "calc/CalculProjet.h"
#include "calc/SubCalcul.h"
#include "records/TPoutre.h"

namespace essais {

inline std::vector<SubCalcul::Resultat_Poutre> Calcule_Projet(bool poutres, bool notes,
                                                              std::optional<int> premiere = std::nullopt) {
  SubCalcul::ReacGG = SubCalcul::ReacGQ = SubCalcul::ReacDG = SubCalcul::ReacDQ = 0;
  SubCalcul::Options_Calcul o;
  o.DessinPoutres = poutres;
  o.DessinNotesCalcul = notes;
  o.Plage.Premiere = premiere;
  SubCalcul::CalculProjet run(o, [&](TPoutre& t) {
    if (poutres) Dessine_Poutre(t);
    if (notes) Dessine_Note_Calcul(t);
  });
  std::vector<SubCalcul::Resultat_Poutre> rs;
  run.Demarre();
  while (!run.Termine())
    if (run.Poutre_suivante()) rs.push_back(run.Dernier());
  run.Ferme();
  return rs;
}

}  // namespace essais
