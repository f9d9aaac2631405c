#pragma once
// Starter bars standing tall above the beam: checks that what the elevation draws stays under
// the schedule's footer and that the schedule's and the section's texts stay clear, with the
// installed text measurer; and a run whose sections write the lowered stirrups' depth where
// starter bars stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/SubDessin.h"
#include "calc/CalculProjet.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/Lisibilite.h"

namespace attentes {

// The lowest ink of the title block and its footer (the beam's name at the bottom right left
// out), and the index of the title block's last object, the footer's scale or the error texts
// under it: the elevation and the section follow.
struct Entete_Lue {
  double bas = 0;
  std::int64_t fin = 0;
};
inline Entete_Lue Lit_Entete(const WDessin& w, std::int64_t calque) {
  Entete_Lue e;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i) {
    const auto* s = dynamic_cast<const Objet_String*>(w.Liste_Objet[std::size_t(i)].get());
    if (s && s->Num_Layer == calque && s->Texte.str().rfind("Ech. coupe: ", 0) == 0) e.fin = i;
  }
  while (e.fin > 0 && e.fin < w.Dim_Liste &&
         dynamic_cast<const Objet_String*>(w.Liste_Objet[std::size_t(e.fin + 1)].get()))
    ++e.fin;
  for (std::int64_t i = 1; i < e.fin; ++i) {
    const auto* s = dynamic_cast<const Objet_String*>(w.Liste_Objet[std::size_t(i)].get());
    if (!s || s->Num_Layer != calque || s->Texte.empty()) continue;
    const Placement::Boite b = Placement::Boite_Texte(*s);
    if (b.y2 < double(w.Hauteur_Dessin) - 100) e.bas = std::max(e.bas, b.y2);
  }
  return e;
}

// Checks the last beam drawn on the sheet: what the elevation draws under the schedule starts
// below its footer, the schedule's and the section's texts are clear of every text and line.
inline void Verifie(const WDessin& w, const std::string& nom) {
  const std::int64_t calque = w.Liste_Objet[std::size_t(w.Dim_Liste)]->Num_Layer;
  const Entete_Lue e = Lit_Entete(w, calque);
  ASSERT_GT(e.fin, 0) << nom;
  const double droite_tableau = SubDessin::xo + 2 * 232;  // the footer's cursor is at its left
  for (std::int64_t i = e.fin + 1; i <= w.Dim_Liste; ++i) {
    const Objet_Dessin& o = *w.Liste_Objet[std::size_t(i)];
    if (o.Num_Layer != calque) continue;
    double x = 1e9, y = 1e9;
    if (auto* s = dynamic_cast<const Objet_String*>(&o)) {
      if (s->Texte.empty()) continue;
      const Placement::Boite b = Placement::Boite_Texte(*s);
      x = b.x1, y = b.y1;
    } else if (dynamic_cast<const Objet_Line*>(&o) || dynamic_cast<const Objet_Rect*>(&o)) {
      for (const Point& p : o.LPoints) x = std::min(x, p.x), y = std::min(y, p.y);
    }
    EXPECT_FALSE(x < droite_tableau && y < e.bas) << nom << ": object " << i << " at (" << x << ", " << y
                                                  << ") over the schedule, whose footer ends at " << e.bas;
  }
  const Placement::Boite tableau{0, 0, droite_tableau + 2, e.bas + 1};
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Dans(w, tableau)), "") << nom << ": schedule";
  // The section, its web's left face at SubDessin::X, down to its width's dimension.
  const Placement::Boite coupe{SubDessin::X - 95, 0, double(w.Largeur_Dessin),
                               SubDessin::Y + SubDessin::Hc + 45};
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Dans(w, coupe)), "") << nom << ": section";
}

// The three spans of projets_types::Poutre_Continue, slabs on both sides, stirrups lowered for
// the slab mesh, each span with starter bars `h` m tall near the web's left face; `apres`
// called after each span is drawn.
inline void Etriers_Abaisses(double h, const std::function<void(int)>& apres) {
  projets_types::Poutre_Continue();
  Module1::Entet->FlAbais = true;
  for (auto& t : Module1::Poutre) t->Attentes[0] = {12, 0.5, 0.25, 0.04, 0.05, 0.35, h, 4, 3};
  int n = 0;
  SubCalcul::CalculProjet run({}, [&](TPoutre& t) {
    Dessine_Poutre(t);
    apres(++n);
  });
  run.Demarre();
  while (!run.Termine()) run.Poutre_suivante();
  run.Ferme();
}

}  // namespace attentes
