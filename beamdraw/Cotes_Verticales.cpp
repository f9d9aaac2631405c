#include "beamdraw/Cotes_Verticales.h"

#include <algorithm>
#include <cmath>

#include "beamdraw/Trace.h"
#include "drawing/sheet/WDessin.h"

namespace Cotes_Verticales {

Chaine Dispose(double x, std::vector<double> traits, std::vector<Valeur> valeurs, int sens) {
  Chaine c;
  c.x = x;
  std::sort(traits.begin(), traits.end());
  c.traits = traits;
  c.y1 = traits.empty() ? 0 : traits.front() - Demi_Trait;
  c.y2 = traits.empty() ? 0 : traits.back() + Demi_Trait;
  c.etendue = {x - Demi_Trait, c.y1, x + Demi_Trait, c.y2};

  std::stable_sort(valeurs.begin(), valeurs.end(),
                   [](const Valeur& u, const Valeur& v) { return u.a + u.b < v.a + v.b; });
  Placement::Style_Texte style;
  style.alignement = sens < 0 ? 2 : 0;
  const std::size_t n = valeurs.size();
  // Each value's box about its baseline, and the middle of its interval.
  std::vector<Placement::Boite> boites(n);
  std::vector<double> milieux(n), decalages(n, 0);
  for (std::size_t k = 0; k < n; ++k) {
    boites[k] = Placement::Boite_Texte(valeurs[k].texte, 0, 0, style);
    milieux[k] = (valeurs[k].a + valeurs[k].b) / 2;
    // The least distance from the first value's middle to this one's, values a point apart.
    if (k > 0)
      decalages[k] = decalages[k - 1] + (boites[k - 1].y2 - boites[k - 1].y1 + boites[k].y2 - boites[k].y1) / 2 +
                     Placement::Marge_Verticale;
  }
  // The middles nearest their intervals' that keep the values clear, found by pooling the
  // neighbours that would touch into groups each centred as well as it can be (a least-squares
  // fit under the order of the values).
  struct Groupe {
    std::size_t debut, fin;  // values debut..fin-1
    double somme;
    double Moyenne() const { return somme / double(fin - debut); }
  };
  std::vector<Groupe> groupes;
  for (std::size_t k = 0; k < n; ++k) {
    groupes.push_back({k, k + 1, milieux[k] - decalages[k]});
    while (groupes.size() > 1 && groupes[groupes.size() - 2].Moyenne() > groupes.back().Moyenne()) {
      const Groupe g = groupes.back();
      groupes.pop_back();
      groupes.back().fin = g.fin;
      groupes.back().somme += g.somme;
    }
  }

  const double s = sens < 0 ? -1 : 1;
  for (const Groupe& g : groupes) {
    const bool ecartes = g.fin - g.debut > 1;
    for (std::size_t k = g.debut; k < g.fin; ++k) {
      const Placement::Boite& r = boites[k];
      const double m = milieux[k];
      const double centre = ecartes ? g.Moyenne() + decalages[k] : m;
      Valeur_Posee v;
      v.texte = valeurs[k].texte;
      v.alignement = style.alignement;
      v.x = x + s * (ecartes ? Ecart_Renvoi : Ecart);
      v.y = centre - (r.y1 + r.y2) / 2;
      v.boite = {r.x1 + v.x, r.y1 + v.y, r.x2 + v.x, r.y2 + v.y};
      if (ecartes) {
        // From the value's side to the interval's middle clear of the ticks, then along it to
        // the line: the groups keep their order, so the leaders never cross.
        v.renvoi = {{v.x - s, centre}, {x + s * Ecart, m}, {x + s, m}};
      } else if (r.y2 - r.y1 > valeurs[k].b - valeurs[k].a) {
        // Taller than its interval: pointed into it.
        v.renvoi = {{x + s * (Ecart - 1), m}, {x + s, m}};
      }
      c.etendue = Geometrie::Union(c.etendue, v.boite);
      for (const Point& p : v.renvoi) c.etendue = Geometrie::Union(c.etendue, {p.x, p.y, p.x, p.y});
      c.valeurs.push_back(std::move(v));
    }
  }
  return c;
}

void Dessine(WDessin& w, const Chaine& c) {
  using namespace SubDessin;
  if (c.traits.empty()) return;
  for (const Valeur_Posee& v : c.valeurs) Texte(w, v.texte, v.x, v.y, int(v.alignement));
  Trait(w, c.x, c.y1, c.x, c.y2, Plume_Cote);
  for (double y : c.traits) Trait(w, c.x - Demi_Trait, y, c.x + Demi_Trait, y, Plume_Cote);
  for (const Valeur_Posee& v : c.valeurs)
    for (std::size_t k = 0; k + 1 < v.renvoi.size(); ++k)
      Trait(w, v.renvoi[k].x, v.renvoi[k].y, v.renvoi[k + 1].x, v.renvoi[k + 1].y, Plume_Cote);
}

}  // namespace Cotes_Verticales
