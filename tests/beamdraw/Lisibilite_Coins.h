#pragma once
// What reads as part of a sheet corner's text: a value, a mark or any other text of the sheet
// standing on the line of one of the corner blocks' texts (the program's name, the beam's name,
// its count, its concrete) within an em of it reads on with it, "30 Béton : 25MPa".
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/beamdraw/Lisibilite.h"
#include "tests/beamdraw/Lisibilite_Noms.h"

namespace lisibilite {

// Whether two texts stand on one line: their inks share some of their height, or their
// baselines lie nearer than half the larger one's em (a value's digits, inked above its
// baseline, beside a line of capitals and descenders).
inline bool Sur_La_Ligne(const Objet_String& s, const Placement::Boite& a, const Objet_String& t,
                         const Placement::Boite& b) {
  return std::min(a.y2, b.y2) > std::max(a.y1, b.y1) ||
         std::abs(s.LPoints[1].y - t.LPoints[1].y) < 0.5 * std::max(double(s.Ep_Trait), double(t.Ep_Trait));
}

// Every text of a layer, not a corner block's own, standing on the line of a corner's text
// with less white between their inks than an em of the larger of the two: it reads beside that
// text, as one line with it. One line each. A text over the corner's is Defauts' fault.
inline std::vector<std::string> Defauts_Lus_Avec_Coins(const WDessin& w) {
  std::vector<std::string> r;
  const std::int64_t calques = Nombre_Calques(w);
  for (std::int64_t c = 0; c < calques; ++c) {
    const Calque_Lu l = Lit_Calque(w, c);
    const std::vector<const Objet_String*> coins = Textes_Des_Coins(l);
    for (const Objet_String* k : coins) {
      const Placement::Boite a = Encre(*k);
      for (const Objet_String* u : l.textes) {
        if (std::find(coins.begin(), coins.end(), u) != coins.end()) continue;
        const Placement::Boite b = Encre(*u);
        if (!Sur_La_Ligne(*k, a, *u, b) || Chevauchent(a, b, -Cheveu)) continue;
        const double blanc = std::max(a.x1, b.x1) - std::min(a.x2, b.x2);
        if (blanc < std::max(double(k->Ep_Trait), double(u->Ep_Trait)))
          r.push_back("calque " + std::to_string(c) + ": " + Nom(*u) + " lu avec le coin " + Nom(*k));
      }
    }
  }
  return r;
}

}  // namespace lisibilite
