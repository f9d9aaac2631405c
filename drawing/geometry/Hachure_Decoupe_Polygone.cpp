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

// A crossing as the intersection in equation form gives it: the coordinates it does not write
// keep the value the caller set beforehand (the edge's start).
std::optional<Pt> Point_De(const Geometrie::Croisement& c, const Point& prealable) {
  if (!c.resultat) return std::nullopt;
  return Pt{c.x.value_or(prealable.x), c.y.value_or(prealable.y)};
}

bool DansBoite(Pt c, const Point& a, const Point& b) {
  return Geometrie::Point2_In_Line(c.x, c.y, a.x, a.y, b.x, b.y);
}

// The edge's box, widened by a billionth of its coordinates. An edge an ulp off the vertical
// has a box an ulp wide and a slope of 1e16, and the crossing computed through that slope lands
// a few ulps beside it: the exact box lost the crossing, and the hatch ran on past the edge. A
// crossing taken twice at a vertex only leaves an empty piece, judged at the vertex.
struct BoiteArete {
  double x0, y0, x1, y1;
  BoiteArete(const Point& a, const Point& b) {
    const double jeu =
        1e-9 * std::max({1.0, std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y)});
    x0 = std::min(a.x, b.x) - jeu;
    x1 = std::max(a.x, b.x) + jeu;
    y0 = std::min(a.y, b.y) - jeu;
    y1 = std::max(a.y, b.y) + jeu;
  }
  bool Contient(Pt c) const { return x0 <= c.x && c.x <= x1 && y0 <= c.y && c.y <= y1; }
};

}  // namespace

Croisements Croisements_Contour(Pt a, Pt b, const std::vector<Point>& sommets,
                                const Geometrie::TableEquations& table) {
  Croisements r;
  if (sommets.empty()) return r;
  const std::size_t count = sommets.size() - 1;
  const Point& dernier = sommets[count];
  const bool ferme = dernier.x == sommets[0].x && dernier.y == sommets[0].y;
  // The segment's line; a vertical one keeps its x in the intercept's place.
  const bool oblique = a.x != b.x;
  const double m = oblique ? (b.y - a.y) / (b.x - a.x) : 0;
  const double p = oblique ? a.y - m * a.x : a.x;
  const Point s{a.x, a.y}, f{b.x, b.y};
  const auto range = [&](const std::optional<Pt>& c, const Point& debut, const Point& fin) {
    if (!c || !BoiteArete(debut, fin).Contient(*c)) return;
    (DansBoite(*c, s, f) ? r.segment : r.prolongement).push_back(*c);
  };
  for (std::size_t j = 1; j <= count; ++j) {
    const EquationDroite& e = table.at(j).value();
    const Point& debut = sommets[j - 1];
    range(Point_De(Geometrie::croisementEquations(a.x, m, p, oblique, debut.x, e.ad, e.bd, e.dd), debut), debut,
          sommets[j]);
  }
  if (!ferme)
    range(Point_De(Geometrie::croisementSegment(a.x, m, p, oblique, dernier.x, dernier.y, sommets[0].x, sommets[0].y),
                   dernier),
          dernier, sommets[0]);
  return r;
}

void Ordonne_Depuis(std::vector<Pt>& croisements, Pt a) {
  std::vector<double> distances;
  for (const Pt& c : croisements) distances.push_back(Geometrie::Distance(a.x, a.y, c.x, c.y));
  for (std::size_t u = 0; u < croisements.size(); ++u)
    for (std::size_t v = u + 1; v < croisements.size(); ++v)
      if (distances[u] > distances[v]) {
        std::swap(distances[u], distances[v]);
        std::swap(croisements[u], croisements[v]);
      }
}

void Morceaux(Pt a, Pt b, const std::vector<Pt>& ordonnes, const std::function<bool(double, double)>& dedans,
              const std::function<void(Pt debut, Pt fin, bool dedans)>& morceau, Jugement jugement) {
  Pt debut = a;
  for (std::size_t i = 0; i <= ordonnes.size(); ++i) {
    const Pt fin = i < ordonnes.size() ? ordonnes[i] : b;
    const bool in = jugement == Jugement::AuTiers
                        ? dedans((fin.x - debut.x) / 3 + debut.x, (fin.y - debut.y) / 3 + debut.y)
                        : dedans((debut.x + fin.x) / 2, (debut.y + fin.y) / 2);
    morceau(debut, fin, in);
    debut = fin;
  }
}

void Decoupe_Polygone(Liste& l, const std::vector<Point>& sommets,
                      const Geometrie::TableEquations& table, const Contient& dedans,
                      bool cutInside, bool cutOutside) {
  if (sommets.empty()) return;
  struct Compactage {
    Liste& l;
    ~Compactage() { l.Compacte(); }
  } fin{l};
  for (long n = l.Haut(); n >= 1; n -= 2) {
    const Pt S = l.At(n), F = l.At(n - 1);
    // Every crossing is found before any containment test runs.
    std::vector<Pt> croisements = Croisements_Contour(S, F, sommets, table).segment;
    if (croisements.empty()) {
      const bool dS = dedans(S.x, S.y);
      const bool tombe = cutInside ? (dS || dedans(F.x, F.y)) : (!dS || !dedans(F.x, F.y));
      if (tombe) l.Supprime(n);
      continue;
    }
    Ordonne_Depuis(croisements, S);
    Morceaux(S, F, croisements, dedans, [&](Pt debut, Pt fin, bool in) {
      if ((in && !cutInside) || (!in && !cutOutside)) l.Ajoute(debut, fin);
    });
    l.Supprime(n);
  }
}

}  // namespace Hachure
