#pragma once
// What reads as one value at a beam's end with two strut bars: their two height dimensions drawn
// end to end on one line, the lower one's top being the upper one's foot (each line overrunning
// its ends by 5 points). Both measure the same height, so their values are the same number; two
// such numbers within an em of each other read as one value ("15 15"), or as a value and its
// repeat. A mark's number stands in its frame and reads as a mark, whatever value it equals; a
// number on a chain is that chain's.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/beamdraw/Lisibilite.h"

namespace lisibilite {

// Every pair of equal numbers near two such dimensions, off the chains and out of the frames,
// with less white between their inks than an em of the larger, in any direction. One line each.
inline std::vector<std::string> Bielles_Lues_Ensemble(const WDessin& w) {
  std::vector<std::string> r;
  for (std::int64_t c = 0; c < Nombre_Calques(w); ++c) {
    const Calque_Lu l = Lit_Calque(w, c);
    const std::vector<Chaine> chaines = Chaines(w, c);
    const std::vector<Cote_Verticale> v = Cotes_Verticales(l);
    auto valeur = [&](const Objet_String& t) {
      const Placement::Boite b = Encre(t);
      const bool sur_chaine = std::any_of(chaines.begin(), chaines.end(), [&](const Chaine& k) {
        return std::abs(t.LPoints[1].y + 3 - k.y) < 0.5 && b.x2 > k.x1 - 20 && b.x1 < k.x2 + 20;
      });
      const bool marque = std::any_of(l.cadres.begin(), l.cadres.end(), [&](const Placement::Boite& k) {
        return k.x1 <= b.x1 && b.x2 <= k.x2 && k.y1 <= b.y1 && b.y2 <= k.y2;
      });
      return !sur_chaine && !marque;
    };
    for (const Cote_Verticale& haut : v)
      for (const Cote_Verticale& bas : v) {
        if (std::abs(haut.x - bas.x) > 0.01 || std::abs(haut.y2 - 10 - bas.y1) > 0.01) continue;
        // Where either value may stand: beside the two dimensions, past their ends, or lifted.
        const Placement::Boite zone{haut.x - 60, haut.y1 - 40, haut.x + 60, bas.y2 + 40};
        std::vector<const Objet_String*> pres;
        for (const Objet_String* t : l.textes)
          if (Encre(*t).Touche(zone) && valeur(*t)) pres.push_back(t);
        for (std::size_t i = 0; i < pres.size(); ++i)
          for (std::size_t j = i + 1; j < pres.size(); ++j)
            if (pres[i]->Texte == pres[j]->Texte &&
                Blanc_Entre(Encre(*pres[i]), Encre(*pres[j])) < std::max(pres[i]->Ep_Trait, pres[j]->Ep_Trait))
              r.push_back("calque " + std::to_string(c) + ": " + Nom(*pres[i]) + " et " + Nom(*pres[j]) + " lus ensemble");
      }
  }
  return r;
}

}  // namespace lisibilite
