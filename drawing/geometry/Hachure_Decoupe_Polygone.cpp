// Clipping of the hatch segment list by a polygon or spline outline: every segment is cut at
// all its crossings with the edges, and each piece is judged by itself.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Geometrie_Polygone.h"
#include "drawing/geometry/Hachure_Decoupe.h"

namespace Hachure {

namespace {

// The edge's box widened by a billionth of its coordinates.
Geometrie::Boite Boite_Arete(const Point& a, const Point& b) {
  const double jeu = 1e-9 * std::max({1.0, std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y)});
  return {std::min(a.x, b.x) - jeu, std::min(a.y, b.y) - jeu, std::max(a.x, b.x) + jeu, std::max(a.y, b.y) + jeu};
}

}  // namespace

Aretes::Aretes(std::span<const Point> sommets, const Geometrie::TableEquations& table)
    : sommets_(sommets), table_(table) {
  if (sommets.empty()) return;
  const Point& dernier = sommets.back();
  ferme_ = dernier.x == sommets[0].x && dernier.y == sommets[0].y;
  // Each box once for the whole outline, not once a line.
  boites_.reserve(sommets.size());
  boites_.push_back(Boite_Arete(dernier, sommets[0]));
  for (std::size_t j = 1; j < sommets.size(); ++j) boites_.push_back(Boite_Arete(sommets[j - 1], sommets[j]));
}

Croisements Aretes::Croisements_Ligne(Pt a, Pt b) const {
  Croisements r;
  Croisements_Ligne(a, b, r);
  return r;
}

void Aretes::Croisements_Ligne(Pt a, Pt b, Croisements& r) const {
  r.segment.clear();
  r.prolongement.clear();
  if (sommets_.empty()) return;
  const std::size_t count = sommets_.size() - 1;
  const Point& dernier = sommets_[count];
  // The segment's line; a vertical one keeps its x in the intercept's place.
  const bool oblique = a.x != b.x;
  const double m = oblique ? (b.y - a.y) / (b.x - a.x) : 0;
  const double p = oblique ? a.y - m * a.x : a.x;
  // The segment's closed box, bounds included as Point2_In_Line has them; a crossing that
  // reaches it lies in its edge's box, so it is no NaN.
  const double sx0 = std::min(a.x, b.x), sx1 = std::max(a.x, b.x);
  const double sy0 = std::min(a.y, b.y), sy1 = std::max(a.y, b.y);
  const auto range = [&](const Geometrie::Croisement& c, const Point& prealable, std::size_t arete) {
    if (!c.resultat) return;
    const Pt pt{c.x.value_or(prealable.x), c.y.value_or(prealable.y)};
    if (!boites_[arete].Contient({pt.x, pt.y})) return;
    const bool dans = !(pt.x < sx0 || pt.x > sx1 || pt.y < sy0 || pt.y > sy1);
    (dans ? r.segment : r.prolongement).push_back(pt);
  };
  for (std::size_t j = 1; j <= count; ++j) {
    const EquationDroite& e = table_.at(j).value();
    const Point& debut = sommets_[j - 1];
    range(Geometrie::croisementEquations(a.x, m, p, oblique, debut.x, e.ad, e.bd, e.dd), debut, j);
  }
  if (!ferme_)
    range(Geometrie::croisementSegment(a.x, m, p, oblique, dernier.x, dernier.y, sommets_[0].x, sommets_[0].y),
          dernier, 0);
}

void Ordonne_Depuis(std::vector<Pt>& croisements, Pt a) {
  std::vector<double> distances;
  Ordonne_Depuis(croisements, a, distances);
}

void Ordonne_Depuis(std::vector<Pt>& croisements, Pt a, std::vector<double>& distances) {
  distances.clear();
  for (const Pt& c : croisements) distances.push_back(Geometrie::Distance(a.x, a.y, c.x, c.y));
  for (std::size_t u = 0; u < croisements.size(); ++u)
    for (std::size_t v = u + 1; v < croisements.size(); ++v)
      if (distances[u] > distances[v]) {
        std::swap(distances[u], distances[v]);
        std::swap(croisements[u], croisements[v]);
      }
}

void Decoupe_Polygone(Liste& l, std::span<const Point> sommets,
                      const Geometrie::TableEquations& table, const Contient& dedans,
                      bool cutInside, bool cutOutside) {
  if (sommets.empty()) return;
  struct Compactage {
    Liste& l;
    ~Compactage() { l.Compacte(); }
  } fin{l};
  const Aretes aretes(sommets, table);
  // One set of buffers for every hatch line: allocating them afresh for each line cost a
  // rectangle's hatching more than the geometry.
  Croisements trouves;
  std::vector<double> distances;
  const auto morceau = [&](Pt debut, Pt fin, bool in) {
    if ((in && !cutInside) || (!in && !cutOutside)) l.Ajoute(debut, fin);
  };
  for (long n = l.Haut(); n >= 1; n -= 2) {
    const Pt S = l.At(n), F = l.At(n - 1);
    // Every crossing is found before any containment test runs.
    aretes.Croisements_Ligne(S, F, trouves);
    std::vector<Pt>& croisements = trouves.segment;
    if (croisements.empty()) {
      const bool dS = dedans(S.x, S.y);
      const bool tombe = cutInside ? (dS || dedans(F.x, F.y)) : (!dS || !dedans(F.x, F.y));
      if (tombe) l.Supprime(n);
      continue;
    }
    Ordonne_Depuis(croisements, S, distances);
    Morceaux(S, F, croisements, dedans, morceau);
    l.Supprime(n);
  }
}

}  // namespace Hachure
