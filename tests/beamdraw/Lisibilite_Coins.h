#pragma once
// What reads as part of a sheet corner's text: a value, a mark or any other text of the sheet
// standing on the line of one of the corner blocks' texts (the program's name, the beam's name,
// its count, its concrete) nearer than an em of that text reads on with it, "30 Béton : 25MPa".
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/beamdraw/Lisibilite.h"
#include "tests/beamdraw/Lisibilite_Noms.h"

namespace lisibilite {

// Whether two ink boxes share some of their height: the texts stand on one line.
inline bool Sur_La_Ligne(const Placement::Boite& a, const Placement::Boite& b) {
  return std::min(a.y2, b.y2) > std::max(a.y1, b.y1);
}

// Every text of a layer, not a corner block's own, whose ink stands on the line of a corner's
// text and nearer along it than that text's em, one line each. A text over the corner's is
// Defauts' fault, not this one's.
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
        if (!Sur_La_Ligne(a, b) || Chevauchent(a, b, -Cheveu)) continue;
        const double blanc = std::max(a.x1, b.x1) - std::min(a.x2, b.x2);
        if (blanc < double(k->Ep_Trait))
          r.push_back("calque " + std::to_string(c) + ": " + Nom(*u) + " lu avec le coin " + Nom(*k));
      }
    }
  }
  return r;
}

}  // namespace lisibilite
