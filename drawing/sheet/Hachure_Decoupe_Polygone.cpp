// Clipping of the hatch segment list by a polygon or spline outline: every segment is cut at
// all its crossings with the edges, and each piece is judged by itself.
#include <optional>
#include <utility>
#include <vector>

#include "drawing/model/Geometrie.h"
#include "drawing/sheet/Hachure_Decoupe.h"

namespace Hachure {

namespace {

// A line in equation form: y = m·x + p when `oblique`, else the vertical x = x0 (then m is 0 and
// p holds x0 for the segment's line, or m holds x0 and p is 0 for an edge, as the edge table
// keeps them). The comparisons are exact on purpose: an edge and a segment count as parallel
// only when their slopes are the very same number.
struct Droite {
  double x0 = 0, m = 0, p = 0;
  bool oblique = false;
};

Droite Par(Pt a, Pt b) {  // the edge from a to b, as the edge table has it
  if (a.x != b.x) {
    const double ad = (b.y - a.y) / (b.x - a.x);
    return {a.x, ad, a.y - a.x * ad, true};
  }
  return {a.x, a.x, 0, false};
}

// The crossing of the segment's line `s` with the edge `e`. `depart` is the point the crossing
// falls back on where the two lines coincide (the edge's start).
std::optional<Pt> Croise(const Droite& s, const Droite& e, Pt depart) {
  if (s.m == e.m && s.oblique == e.oblique) {
    if (s.p == e.p) return depart;
    return std::nullopt;
  }
  if (s.oblique && e.oblique) {
    const double x = (e.p - s.p) / (s.m - e.m);
    return Pt{x, e.m == 0 ? e.p : s.m * x + s.p};
  }
  if (s.oblique) return Pt{e.x0, e.x0 * s.m + s.p};
  if (e.oblique) return Pt{s.x0, s.x0 * e.m + e.p};
  if (e.x0 == s.x0) return depart;
  return std::nullopt;
}

// Within the closed box spanned by a and b, borders included, no tolerance.
bool DansBoite(Pt c, Pt a, Pt b) {
  if (c.x < a.x && c.x < b.x) return false;
  if (c.x > a.x && c.x > b.x) return false;
  if (c.y < a.y && c.y < b.y) return false;
  if (c.y > a.y && c.y > b.y) return false;
  return true;
}

}  // namespace

void Decoupe_Polygone(Liste& l, const std::vector<Pt>& sommets, const Contient& dedans,
                      bool cutInside, bool cutOutside) {
  if (sommets.empty()) return;
  const std::size_t count = sommets.size() - 1;
  const bool ferme = sommets[count].x == sommets[0].x && sommets[count].y == sommets[0].y;
  std::vector<Droite> aretes(count + 1);
  for (std::size_t j = 1; j <= count; ++j) aretes[j] = Par(sommets[j - 1], sommets[j]);
  const Droite fermeture = Par(sommets[count], sommets[0]);

  std::vector<Pt> croisements;
  std::vector<double> distances;
  for (long n = l.Haut(); n >= 1; n -= 2) {
    const Pt S = l.At(n), F = l.At(n - 1);
    Droite ligne{S.x, 0, S.x, false};
    if (S.x != F.x) {
      ligne.m = (F.y - S.y) / (F.x - S.x);
      ligne.p = S.y - ligne.m * S.x;
      ligne.oblique = true;
    }
    croisements.clear();
    // All crossings are found before any containment test runs.
    for (std::size_t j = 1; j <= count; ++j) {
      const auto c = Croise(ligne, aretes[j], sommets[j - 1]);
      if (c && DansBoite(*c, sommets[j - 1], sommets[j]) && DansBoite(*c, S, F))
        croisements.push_back(*c);
    }
    if (!ferme) {
      const auto c = Croise(ligne, fermeture, sommets[count]);
      if (c && DansBoite(*c, sommets[count], sommets[0]) && DansBoite(*c, S, F))
        croisements.push_back(*c);
    }

    if (croisements.empty()) {
      const bool dS = dedans(S.x, S.y);
      const bool tombe = cutInside ? (dS || dedans(F.x, F.y)) : (!dS || !dedans(F.x, F.y));
      if (tombe) l.Supprime(n);
      continue;
    }

    distances.clear();
    for (const Pt& c : croisements) distances.push_back(Geometrie::Distance(S.x, S.y, c.x, c.y));
    for (std::size_t u = 0; u < croisements.size(); ++u)
      for (std::size_t v = u + 1; v < croisements.size(); ++v)
        if (distances[v] < distances[u]) {
          std::swap(distances[u], distances[v]);
          std::swap(croisements[u], croisements[v]);
        }

    // Pieces from S to F; each is judged at its point a third of the way along.
    Pt debut = S;
    for (std::size_t i = 0; i <= croisements.size(); ++i) {
      const Pt fin = i < croisements.size() ? croisements[i] : F;
      const bool in = dedans(debut.x + (fin.x - debut.x) / 3, debut.y + (fin.y - debut.y) / 3);
      if ((in && !cutInside) || (!in && !cutOutside)) l.Ajoute(debut, fin);
      debut = fin;
    }
    l.Supprime(n);
  }
}

}  // namespace Hachure
