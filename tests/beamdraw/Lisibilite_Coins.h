#pragma once
// What reads as part of a sheet corner's text: a value, a mark or any other text of the sheet
// standing within an em of one of the corner blocks' texts (the program's name, the beam's name,
// its count, its concrete): on its line it reads on with it, "30 Béton : 25MPa"; over or under
// it, as its label or a line of its block.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/beamdraw/Lisibilite.h"
#include "tests/beamdraw/Lisibilite_Noms.h"

namespace lisibilite {

// Every text of a layer, not a corner block's own, with less white between its ink and a
// corner's text's than an em of the larger of the two, in any direction: beside it on its line
// it reads on with it, over or under it it reads as a line of the corner's block, or the
// corner's text as its label ("Corvane" under "10x15"). One line each. A text over the corner's
// is Defauts' fault.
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
        if (Chevauchent(a, b, -Cheveu)) continue;
        if (Blanc_Entre(a, b) < std::max(double(k->Ep_Trait), double(u->Ep_Trait)))
          r.push_back("calque " + std::to_string(c) + ": " + Nom(*u) + " lu avec le coin " + Nom(*k));
      }
    }
  }
  return r;
}

}  // namespace lisibilite
