#pragma once
// The open project run as "Calculer..." runs it, without windows: every span from the one
// numbered `premiere` on (every span without it) calculated, its beam drawn on the beam sheet and
// described in the note as asked.
#include <functional>
#include <optional>
#include <vector>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/NoteCalcul.h"
#include "calc/CalcDisplay.h"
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

// Every beam of the open project drawn on the beam sheet as a run of all the beams draws them,
// without windows or bar editing; `apres` is told of each beam once it is drawn.
inline void Dessine_Poutres(const std::function<void(TPoutre&)>& apres) {
  SubCalcul::SetDisplay(nullptr);
  SubCalcul::FL_Edit_Aciers = false;
  SubCalcul::FlDessinCourbes = false;
  SubCalcul::Preum = -1;
  SubCalcul::Der = 32767;
  SubCalcul::Options_Calcul o;
  o.DessinPoutres = true;
  SubCalcul::CalculProjet run(o, [&](TPoutre& t) {
    Dessine_Poutre(t);
    if (apres) apres(t);
  });
  run.Demarre();
  while (!run.Termine()) run.Poutre_suivante();
  run.Ferme();
}

}  // namespace essais
