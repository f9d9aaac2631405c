#pragma once
// The curves sheet read as its reader reads it: a span's texts are one block, read top to
// bottom, so a curve that runs between two of its lines crosses it as surely as one through a
// letter. Each block, and each text of the page's own (the Caquot coefficient, the title line),
// must stand clear of every line of its page (curves, axes, support lines), of the other blocks
// and within the page.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/beamdraw/Lisibilite.h"

namespace lisibilite {

// The texts of one span, or one text of the page's own, and the box that holds their ink.
struct Bloc_Courbes {
  std::int64_t calque = 0;
  std::vector<const Objet_String*> textes;
  Placement::Boite boite;
};

// The blocks of a curves sheet, in drawing order: a span's block opens with its number and holds
// the texts drawn after it; every other text stands alone.
inline std::vector<Bloc_Courbes> Blocs_Courbes(const WDessin& w) {
  std::vector<Bloc_Courbes> r;
  bool dans_travee = false;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i) {
    const Objet_Dessin* o = w.Liste_Objet[std::size_t(i)].get();
    auto* s = dynamic_cast<const Objet_String*>(o);
    if (!s || s->Texte.empty()) continue;
    const bool numero = s->Texte.str().rfind("Travée n°", 0) == 0;
    const bool page = s->Texte.str().rfind("Caquot : ", 0) == 0;
    if (numero) dans_travee = true;
    if (page) dans_travee = false;
    const Placement::Boite b = Encre(*s);
    if (numero || !dans_travee || r.empty() || r.back().calque != s->Num_Layer) {
      r.push_back({s->Num_Layer, {s}, b});
      continue;
    }
    Bloc_Courbes& k = r.back();
    k.textes.push_back(s);
    k.boite = {std::min(k.boite.x1, b.x1), std::min(k.boite.y1, b.y1), std::max(k.boite.x2, b.x2),
               std::max(k.boite.y2, b.y2)};
  }
  return r;
}

inline std::string Nom(const Bloc_Courbes& b) {
  std::string n = Nom(*b.textes.front());
  if (b.textes.size() > 1) n = "les textes de " + n;
  return n;
}

// Every fault of the curves sheet, one line each; empty for a readable sheet. `ecart`: the
// clearance, points, a block keeps from the lines.
inline std::vector<std::string> Defauts_Courbes(const WDessin& w, double ecart = 0) {
  std::vector<std::string> r;
  const double W = double(w.Largeur_Dessin), H = double(w.Hauteur_Dessin);
  // The lines of each layer (a page): curves, axes, support lines.
  std::map<std::int64_t, std::vector<Segment>> traits;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i) {
    const Objet_Dessin& o = *w.Liste_Objet[std::size_t(i)];
    if (!dynamic_cast<const Objet_String*>(&o)) Traits_Objet(o, traits[o.Num_Layer]);
  }
  const std::vector<Bloc_Courbes> blocs = Blocs_Courbes(w);
  for (std::size_t i = 0; i < blocs.size(); ++i) {
    const Bloc_Courbes& b = blocs[i];
    const std::string ici = "calque " + std::to_string(b.calque) + ": ";
    const Placement::Boite& a = b.boite;
    if (a.x1 < -Tolerance || a.y1 < -Tolerance || a.x2 > W + Tolerance || a.y2 > H + Tolerance)
      r.push_back(ici + "hors de la feuille: " + Nom(b));
    int traverses = 0;
    for (const Segment& s : traits[b.calque])
      if (a.Coupe(s.a, s.b, ecart > 0 ? -ecart : Tolerance)) {
        // One line each for the first few: a curve crosses a block in many samples.
        if (++traverses <= 3) r.push_back(ici + Trait_Sur(s, *b.textes.front(), b.textes.size() > 1 ? " sur les textes de " : " sur "));
      }
    if (traverses > 3) r.push_back(ici + "... " + std::to_string(traverses) + " traits sur " + Nom(b));
    for (std::size_t j = i + 1; j < blocs.size(); ++j)
      if (blocs[j].calque == b.calque && a.Touche(blocs[j].boite, Tolerance))
        r.push_back(ici + Nom(b) + " sur " + Nom(blocs[j]));
  }
  return r;
}

}  // namespace lisibilite
